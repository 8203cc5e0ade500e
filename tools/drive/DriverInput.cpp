// The driver's eyes and fingers. Its client and its clock are in Driver.cpp.
#include "base/Error.h"
#include "drive/Driver.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"

namespace vesk {
namespace {

constexpr double kFramesPerSecond = 60;

// Keeps the drawing order, so back() is still the topmost match where callers take it.
template <class Test>
std::vector<SeenNode> keepOnly(std::vector<SeenNode> nodes, Test test) {
    std::erase_if(nodes, std::not_fn(test));
    return nodes;
}

}  // namespace

void Driver::fail(std::string_view problem) {
    const std::string lastError = errors().empty() ? "" : "; the last error was: " + errors().back();
    throw Error("{} in scene \"{}\"; {}{}", problem, scene(), describe(nodes()), lastError);
}

std::vector<SeenNode> Driver::nodes() {
    // Without a running scene the list is empty and no error is raised, so shows() is false and a
    // wait goes on.
    Node* running = director().runningScene();
    return running ? look(*running) : std::vector<SeenNode>();
}

std::vector<std::string> Driver::texts() {
    std::vector<std::string> found;
    for (const SeenNode& seen : nodes()) {
        // The text of a button or an edit box is listed through the label inside it.
        const bool isLabel = seen.node->kind() == "label" || seen.node->kind() == "digits";
        if (isLabel && !seen.text.empty()) found.push_back(seen.text);
    }
    return found;
}

std::vector<SeenNode> Driver::findAll(std::string_view nameOrText) {
    if (nameOrText.empty()) return {};
    const std::vector<SeenNode> all = nodes();
    auto named = keepOnly(all, [&](const SeenNode& seen) { return seen.node->name() == nameOrText; });
    // A name wins: texts are compared only when no visible node has that name.
    if (!named.empty()) return named;
    // A control stands for the label inside it.
    std::vector<SeenNode> found;
    for (const SeenNode& seen : all) {
        // Only the last match is checked, which relies on a control coming before its contents in
        // the list. A button that reads "Buy" and the label inside it give one match, the button.
        if (seen.text == nameOrText && (found.empty() || !seen.node->isInside(*found.back().node)))
            found.push_back(seen);
    }
    return found;
}

SeenNode Driver::find(std::string_view nameOrText) {
    const std::vector<SeenNode> found = findAll(nameOrText);
    if (found.empty()) fail(fmt::format("nothing visible is named or reads \"{}\"", nameOrText));
    return found.back();
}

bool Driver::shows(std::string_view nameOrText) {
    return !findAll(nameOrText).empty();
}

bool Driver::showsTextWith(std::string_view part) {
    return std::ranges::any_of(texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

bool Driver::showsPicture(std::string_view picture) {
    return std::ranges::count(nodes(), withoutFileEnding(picture), &SeenNode::picture) > 0;
}

void Driver::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    client();
    // Tested before the first frame, so a condition that already holds costs no time after the
    // launch. 30 seconds allow 1800 frames, with one more test after the last.
    for (int count = 0; !condition(); ++count) {
        if (count >= mostSeconds * kFramesPerSecond) fail(fmt::format("waited {} seconds in vain", mostSeconds));
        wait(1 / kFramesPerSecond);
    }
}

void Driver::waitFor(std::string_view nameOrText, double mostSeconds) {
    // Looks every 6 frames, so a node that is shown for less than that can be missed.
    constexpr double kLookEvery = 0.1;
    for (double waited = 0; !shows(nameOrText); waited += kLookEvery) {
        if (waited >= mostSeconds)
            fail(fmt::format("\"{}\" did not appear within {} seconds", nameOrText, mostSeconds));
        wait(kLookEvery);
    }
}

void Driver::tap(std::string_view nameOrText) {
    tap(find(nameOrText).touchPoint);
}

void Driver::tapText(std::string_view text) {
    const auto found = keepOnly(nodes(), [text](const SeenNode& seen) { return seen.text == text; });
    if (text.empty() || found.empty()) fail(fmt::format("nothing visible reads \"{}\"", text));
    tap(found.back().touchPoint);
}

void Driver::tap(Vec2 point) {
    press(point, 0);
}

void Driver::tap(const Node& node) {
    const auto found = keepOnly(nodes(), [&node](const SeenNode& seen) { return seen.node == &node; });
    if (found.empty()) fail(fmt::format("the {} \"{}\" is not visible", node.kind(), node.name()));
    tap(found.back().touchPoint);
}

void Driver::tapBeside(std::string_view landmark, std::string_view nameOrText) {
    const std::vector<SeenNode> candidates = findAll(nameOrText);
    // Climbs from the landmark until a parent holds a candidate, so the first hit is the nearest
    // in the tree. The cell itself is still searched before the climb stops there.
    for (const Node* around = find(landmark).node; around; around = around->parent()) {
        const auto inside =
            keepOnly(candidates, [around](const SeenNode& seen) { return seen.node->isInside(*around); });
        if (!inside.empty()) return tap(inside.back().touchPoint);
        if (around->kind() == "cell") break;  // another row's button would be the wrong one
    }
    fail(fmt::format("there is no \"{}\" beside \"{}\"", nameOrText, landmark));
}

void Driver::press(Vec2 point, double seconds) {
    director().touches().down(point);
    wait(seconds);
    director().touches().up(point);
    frames(1);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    // 0.3 seconds make 18 moves, each with its frame, and the last, at 18 / 18, is `to` itself. At
    // 0 seconds there is still one move.
    const int steps = std::max(1, static_cast<int>(seconds * kFramesPerSecond));
    director().touches().down(from);
    for (int step = 1; step <= steps; ++step) {
        director().touches().move(mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        frames(1);
    }
    director().touches().up(to);
    frames(1);
}

void Driver::wheel(Vec2 point, float notches) {
    director().touches().wheel(point, notches);
    frames(1);
}

void Driver::scrollTo(std::string_view nameOrText) {
    const auto centreOnMatch = [&](ScrollView& list) {
        const auto found = keepOnly(findAll(nameOrText), [&](const SeenNode& s) { return s.node->isInside(list); });
        if (found.empty()) return false;
        // How far the match is from the middle, in the list's own coordinates: in a list 400 high,
        // a match centred at y 500 gives 200 - 500 = -300, which is added to the offset.
        const Vec2 shift = list.size().centre() - list.toLocal(found.back().box.centre());
        list.setOffset(list.offset() + (list.axis() == Axis::Vertical ? shift.y : shift.x));
        return true;
    };
    const auto search = [&](ScrollView& list) {
        if (centreOnMatch(list)) return true;
        const float before = list.offset();
        // Steps of half a view overlap, so a row cut off at one stop is seen further in at the
        // next. Sideways the search runs towards lower offsets, hence the minus.
        const float halfView = (list.axis() == Axis::Vertical ? list.size().height : -list.size().width) / 2;
        list.setOffset(list.startOffset());
        // NAN equals nothing, so the first round always runs. The search ends when setOffset() no
        // longer moves the list: with a half view of 200 and an end at 500 it looks at 0, 200, 400
        // and 500, and the request for 700 changes nothing.
        for (float last = NAN; list.offset() != last; list.setOffset(last + halfView)) {
            if (centreOnMatch(list)) return true;
            last = list.offset();
        }
        list.setOffset(before);
        return false;
    };

    std::vector<Handle<ScrollView>> lists;
    // The cast gives null for nodes that are no lists, and the loop below skips those. Inserting
    // at the front turns the drawing order round.
    for (const SeenNode& seen : nodes()) lists.insert(lists.begin(), dynamic_cast<ScrollView*>(seen.node));
    for (const auto& list : lists) {
        if (list && search(*list)) return frames(1);
    }
    fail(fmt::format("no list holds \"{}\"", nameOrText));
}

void Driver::type(std::string_view text) {
    // The box must already have the focus, for example from a tap(); it is not looked for here.
    const Handle<EditBox> box = director().focusedEditBox();
    if (!box) fail("no edit box has the focus");
    director().guard([&] {
        box->setText("");
        box->insert(text);
        box->press(Key::Return);
    });
    frames(1);
}

}  // namespace vesk
