#include "support/Scenario.h"

#include <algorithm>

#include "base/Log.h"

namespace vesk {

Scenario::Scenario(std::string user) {
    settings().user = std::move(user);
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
    tap(rows.at(fromTop).touchPoint);
}

void TestDriver::fillIn(std::string_view box, std::string_view text) {
    tap(box);
    type(text);
}

std::string Scenario::sent(std::string_view path) {
    const auto& urls = transport().urls();
    for (auto url = urls.rbegin(); url != urls.rend(); ++url) {
        if (RequestUrl::parse(*url).path == path) return url->substr(url->find('?') + 1);
    }
    return "(never sent)";
}

}  // namespace vesk
