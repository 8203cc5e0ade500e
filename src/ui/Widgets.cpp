/*
 * Drives small controls by changing nodes that already exist: it enables buttons, rewrites labels,
 * and sets colours and scales. A countdown and a red dot each live as a child under a fixed tag,
 * so no other record is needed to find, replace or remove them. Tinting and legibility walk down
 * the tree by recursion.
 */
#include "ui/Widgets.h"

#include "engine/Label.h"
#include "ui/Format.h"

namespace vesk {
namespace {

constexpr int kCountdownTag = 1002, kRedDotTag = 1001;

void tintPictures(Node& node, Color tint) {
    for (Node* child : node.children()) {
        // The dot keeps its own colour on a darkened button, and so does whatever hangs below it.
        if (child->tag() == kRedDotTag) continue;
        if (dynamic_cast<Sprite*>(child)) child->setColor(tint);
        tintPictures(*child, tint);
    }
}

}  // namespace

TabStrip::TabStrip(View& view, std::vector<std::string> buttonNames, std::function<void(int)> onSelected)
    : view_(view), buttonNames_(std::move(buttonNames)), onSelected_(std::move(onSelected)) {
    for (int tab = 0; tab < std::ssize(buttonNames_); ++tab) {
        view_.onTap(buttonNames_[tab], [this, tab] {
            // `allows` is read at the tap, so it may be assigned after construction. A direct call
            // of `select` does not ask it.
            if (!allows || allows(tab)) select(tab);
        });
    }
}

void TabStrip::select(int tab) {
    mark(tab);
    onSelected_(tab);
}

void TabStrip::mark(int tab) {
    selected_ = tab;
    for (int each = 0; each < std::ssize(buttonNames_); ++each)
        view_.button(buttonNames_[each]).setEnabled(each != tab);
}

void showCountdown(Label& label, Countdown countdown) {
    // The clock is read more often than it changes, so that no second is skipped.
    constexpr double kPollSeconds = 0.2;
    const auto redraw = [&label, countdown] {
        const std::int64_t left = countdown.until - getServerTime();
        label.setText(countdown.prefix + getTimeString(left) + countdown.suffix);
        return left > 0;
    };
    stopCountdown(label);
    // The result is dropped here, so a countdown that is already over still ends through the first
    // poll.
    redraw();
    label.add().setTag(kCountdownTag).every(kPollSeconds, [&label, redraw, ended = countdown.ended] {
        if (redraw()) return;
        // Stopping comes first, so that a countdown which `ended` starts on this label is not
        // removed by this one.
        stopCountdown(label);
        if (ended) ended();
    });
}

void stopCountdown(Label& label) {
    label.removeChildByTag(kCountdownTag);
}

void setRedDot(Node& node, bool shown) {
    constexpr float kInset = 7;
    constexpr int kAboveCaption = 2;
    node.removeChildByTag(kRedDotTag);
    if (!shown) return;
    Node& dot = node.add<Sprite>("Btn_Activity_Point").setTag(kRedDotTag).setZ(kAboveCaption);
    dot.setPosition(node.size().width - kInset, node.size().height - kInset);
}

void setbtnBlack(Button& button, bool dark) {
    constexpr Color kVeiled{155, 155, 155};
    tintPictures(button, dark ? kVeiled : kWhite);
}

namespace {

// The size of the largest text in a name plate, and 0 for a node that is no label or plate.
float textSize(const Node& node) {
    if (node.kind() == "label") return static_cast<const Label&>(node).fontSize();
    if (!node.name().starts_with("plate")) return 0;
    float largest = 0;
    for (const Node* child : node.children()) largest = std::max(largest, textSize(*child));
    return largest;
}

void growBack(Node& node, float scale) {
    constexpr float kLegibleSize = 10;
    for (Node* child : node.children()) {
        const Vec2 own = child->scale();
        const float size = textSize(*child);
        // A label of size 16 below a scale of 0.5 shows at 8, wants 10 and is scaled by 10 / 8 =
        // 1.25. One of size 8 shows at 4 and wants no more than 8.
        const float shown = size * scale * own.x;
        const float wanted = std::min(size, kLegibleSize);
        if (size == 0) {
            growBack(*child, scale * own.x);
        } else if (shown < wanted) {
            child->setScale(own.x * wanted / shown, own.y * wanted / shown);
        }
    }
}

}  // namespace

void keepLegible(Node& shrunk) {
    growBack(shrunk, shrunk.scale().x);
}

}  // namespace vesk
