#include "ui/ListFit.h"

#include "engine/Label.h"
#include "engine/Layout.h"

namespace vesk {

void fitFrameToList(View& popup, ScrollView& list, float contentLength, const FrameFit& fit) {
    Node& frame = popup.node("frame");
    const float change = std::min(contentLength - list.size().height, fit.largest - frame.size().height);
    if (change == 0) return;
    const Size resized{frame.size().width, frame.size().height + change};
    frame.setSize(resized);
    popup.node("frameGround").setSize(resized).setPosition(resized.width / 2, resized.height / 2);
    const auto move = [&popup, change](std::string_view name) {
        Node& node = popup.node(name);
        node.setPosition(node.position().x, node.position().y + change);
    };
    move("titleNode");
    for (const std::string_view name : fit.pinnedToTop) move(name);
    for (const std::string_view name : fit.growing) {
        Node& node = popup.node(name);
        node.setSize({node.size().width, node.size().height + change});
    }
    list.setSize({list.size().width, list.size().height + change});
}

namespace {

// How far over `foot` the lowest line of text reaches that the foot cuts in two; 0 when none is cut. `toView` takes
// the node's points to the view's.
float cutOverFoot(const Node& node, const Transform& toView, float foot) {
    constexpr float kSlack = 0.5f;
    float cut = 0;
    for (const Node* child : node.children()) {
        if (!child->isVisible()) continue;
        const Transform childToView = toView * child->localTransform();
        cut = std::max(cut, cutOverFoot(*child, childToView, foot));
        const auto* label = dynamic_cast<const Label*>(child);
        if (label == nullptr || label->text().empty()) continue;
        const Rect box = childToView.bounds({0, 0, label->size().width, label->size().height});
        const float lines = std::max(1.f, std::round(box.height / (label->fontSize() * kLineSpacing)));
        const float pitch = box.height / lines;
        for (float top = box.top(); top - pitch >= box.y - kSlack; top -= pitch) {
            if (top - pitch < foot - kSlack && top > foot + kSlack) cut = std::max(cut, top - foot);
        }
    }
    return cut;
}

Layout& markAt(ScrollView& list, float y, std::string_view layout = "parts/more_below") {
    constexpr float kSlack = 1;
    Layout& mark = list.parent()->add<Layout>(layout);
    mark.setName("moreBelow").setZ(list.z() + 1);
    mark.setPosition(list.position().x + list.size().width / 2, y);
    const auto update = [&mark, view = Handle<ScrollView>(list)](double) {
        mark.setVisible(view && view->isVisible() && view->offset() < view->maxOffset() - kSlack);
    };
    update(0);
    mark.onUpdate(update);
    return mark;
}

}  // namespace

void keepLinesWhole(ScrollView& list, LineFit fit) {
    constexpr float kMarkRoom = 13;  // under the last line, for the arrow
    constexpr int kTries = 8;        // each takes the cut line away; the next may be the line beside it
    if (list.parent() == nullptr) return;
    const float length = list.contentLength();
    const float foot = list.position().y;
    const bool scrolls = length > list.size().height;
    if (fit == LineFit::KeepSize) {
        if (!scrolls) return;
        // Blank room over the first line brings every line down until the band's top falls between two of them. Lines
        // side by side need not share their feet, so the room grows until no line is cut.
        float room = 0;
        for (int tries = 0; tries < kTries; ++tries) {
            const float cut = cutOverFoot(list.content(), list.content().localTransform(), kMarkRoom);
            if (cut == 0) break;
            room += cut;
            list.setContentLength(length + room);
        }
        Layout& band = markAt(list, foot + kMarkRoom / 2, "parts/more_band");
        band.node("moreBand").setSize({list.size().width, kMarkRoom});
        return;
    }
    const auto raiseFoot = [&list, length](float by) {
        list.setSize({list.size().width, list.size().height - by});
        list.setPosition(list.position().x, list.position().y + by);
        list.setContentLength(length);
    };
    if (scrolls) raiseFoot(kMarkRoom);
    for (int tries = 0; tries < kTries; ++tries) {
        const float cut = cutOverFoot(list.content(), list.content().localTransform(), 0);
        if (cut == 0) break;
        raiseFoot(cut);
    }
    if (scrolls) markAt(list, foot + kMarkRoom / 2);
}

void markMoreBelow(ScrollView& list) {
    constexpr float kDrop = 6;
    if (list.parent() != nullptr) markAt(list, list.position().y - kDrop);
}

}  // namespace vesk
