/*
 * Steps and checks that scenario tests share. The fixture sends log lines into its own string
 * while it lives, and at its end demands that no error is left. The tap helpers find a node by
 * name, text or point and mostly let what they started run to its end, so that the next step meets
 * a screen at rest. Two functions only observe: one measures which lines and rows a box cuts, the
 * other searches the URLs that the transport has kept.
 */
#include "support/Scenario.h"

#include "engine/Label.h"

#include <algorithm>

#include "base/Log.h"

namespace vesk {

Scenario::Scenario(std::string user) {
    settings().user = std::move(user);
    // The sink writes to this object, so the destructor takes it out before `log_` goes.
    log::redirect([this](log::Level, std::string_view line) { (log_ += line) += '\n'; });
}

Scenario::~Scenario() {
    log::redirect({});
    EXPECT_THAT(errors(), testing::IsEmpty());
}

void Scenario::open(std::string_view sceneName) {
    client();
    switchScene(sceneName);
    settle();
}

void TestDriver::tapThenSettle(std::string_view nameOrText) {
    tap(nameOrText);
    settle();
}

void TestDriver::tapThenSettle(Vec2 point) {
    tap(point);
    settle();
}

void TestDriver::tapThenSettle(const Node& node) {
    tap(node);
    settle();
}

void TestDriver::tapThenSettle(std::initializer_list<std::string_view> inTurn) {
    for (const std::string_view nameOrText : inTurn) tapThenSettle(nameOrText);
}

void TestDriver::tapInRow(std::string_view landmark, std::string_view nameOrText) {
    scrollTo(landmark);
    tapBeside(landmark, nameOrText);
    settle();
}

void TestDriver::tapRow(std::string_view nameOrText, std::size_t fromTop) {
    std::vector<SeenNode> rows = findAll(nameOrText);
    std::ranges::sort(rows, std::greater(), [](const SeenNode& row) { return row.box.y; });
    // y grows upwards, so the greatest comes first: of rows at 300, 200 and 100, `fromTop` 1 is
    // the one at 200. `at` throws when there are too few matches.
    tap(rows.at(fromTop).touchPoint);
}

void TestDriver::fillIn(std::string_view box, std::string_view text) {
    tap(box);
    type(text);
}

std::vector<std::string> TestDriver::cutInBox(const SeenNode& holder,
                                              std::initializer_list<std::string_view> rowNames) {
    constexpr float kSlack = 0.5f;
    const Rect& box = holder.box;
    const auto inside = [&holder](const Node* node) {
        while (node != nullptr && node != holder.node) node = node->parent();
        return node != nullptr;
    };
    // A cut must reach more than the slack to both sides of an edge. With the foot at 100, a line
    // from 90 to 110 is cut, and one from 99.6 to 120 counts as whole.
    const auto cuts = [&box](float bottom, float top) {
        return (bottom < box.y - kSlack && top > box.y + kSlack) ||
               (bottom < box.top() - kSlack && top > box.top() + kSlack);
    };
    const auto across = [&box](const Rect& seen) { return seen.x < box.right() && seen.right() > box.x; };
    std::vector<std::string> cut;
    for (const SeenNode& seen : nodes()) {
        if (!across(seen.box) || !inside(seen.node)) continue;
        if (std::ranges::find(rowNames, seen.node->name()) != rowNames.end()) {
            if (cuts(seen.box.y, seen.box.top())) cut.push_back(seen.node->name());
            continue;
        }
        const auto* label = dynamic_cast<const Label*>(seen.node);
        if (label == nullptr || seen.text.empty()) continue;
        // A label is one node however many lines it has, so its lines are worked out from its
        // height: at 26 a line, a height of 52 gives 2. At least 1 keeps the division below from
        // zero.
        const float lines = std::max(1.f, std::round(seen.box.height / (label->fontSize() * kLineSpacing)));
        const float pitch = seen.box.height / lines;
        for (int line = 0; line < static_cast<int>(lines); ++line) {
            const float top = seen.box.top() - static_cast<float>(line) * pitch;
            if (cuts(top - pitch, top)) cut.push_back(fmt::format("line {} of \"{}\"", line + 1, seen.text));
        }
    }
    return cut;
}

std::string Scenario::sent(std::string_view path) {
    const auto& urls = transport().urls();
    // Searched from the newest back, so a repeated request gives its last query.
    for (auto url = urls.rbegin(); url != urls.rend(); ++url) {
        if (RequestUrl::parse(*url).path == path) return url->substr(url->find('?') + 1);
    }
    return "(never sent)";
}

}  // namespace vesk
