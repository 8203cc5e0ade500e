// The tutorial's overlays: the spotlight with its arrow, and the guide who speaks beside it.
#include <algorithm>

#include "engine/Layout.h"
#include "frame/Client.h"
#include "frame/HttpUtil.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

constexpr int kOverlayPriority = -1000, kRaisedPriority = -1001, kWatchPriority = -1002;
constexpr int kSpotlightZ = 100000, kGuideOnlyZ = 10000, kGuideZ = 99, kArrowZ = 101;
constexpr Color kDim{0, 0, 0, 100};
constexpr double kBuildDelay = 0.01;    // lets the target take its final place
constexpr double kPatienceSeconds = 3;  // for a used target to lead on, not counting the wait for a reply
constexpr float kArrowGap = 10, kArrowReach = 50, kFrameMargin = 8;
constexpr float kGuideY = 140, kGuideOnlyY = 90, kGuideHeight = 120;

struct Overlay {
    Handle<Node> layer;
};

Handle<Node>& overlay() {
    return client().state<Overlay>().layer;
}

Rect windowBox() {
    return {0, 0, windowSize().width, windowSize().height};
}

const ConfigRow* currentGuideRow() {
    for (const ConfigRow& row : tables()["helpDialogs_config"].rows()) {
        if (row.integer("chapter") == global().helpChapter && row.integer("step") == global().helpStep) return &row;
    }
    return nullptr;
}

// Null when the step has no words.
Node* showHelpNpc(Node& parent, const ConfigRow* row, std::string_view bubbleSide) {
    constexpr float kBubblePadding = 28;
    if (!row || row->isNull("content")) return nullptr;
    auto& guide = parent.add<Layout>("tutorial/ui_Novices");
    const Label& words = guide.label("words").setText(row->text("content"));
    Node& bubble = guide.node("bubble");
    bubble.setSize({bubble.size().width, words.size().height + kBubblePadding});
    guide.play(bubbleSide);
    return &guide.setZ(kGuideZ);
}

// The guide's usual height, unless she would cover the hole or its arrow there.
float guideHeightBeside(const Rect& hole) {
    const float below = hole.y - kArrowReach - kGuideHeight, above = hole.top() + kArrowReach;
    if (kGuideY <= below || kGuideY >= above) return kGuideY;
    const float highest = windowSize().height - kGuideHeight;
    return below > highest - above ? std::max(below, 0.f) : std::min(above, highest);
}

struct ArrowPlace {
    Vec2 outwards;  // from the hole
    float rotation;

    Vec2 beyond(const Rect& hole, float distance) const {
        return hole.centre() +
               Vec2{outwards.x * (hole.width / 2 + distance), outwards.y * (hole.height / 2 + distance)};
    }
};

// `direction` is 1 above, 2 right, 3 below, else left. Where the window has no room, the arrow takes the opposite side.
void pointAt(Node& arrow, const Rect& hole, std::int64_t direction) {
    constexpr ArrowPlace kPlaces[] = {{{0, 1}, 0}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}};
    const auto side = direction >= 1 && direction <= 3 ? direction - 1 : 3;
    const bool fits = windowBox().contains(kPlaces[side].beyond(hole, kArrowReach));
    const ArrowPlace& place = kPlaces[fits ? side : (side + 2) % std::ssize(kPlaces)];
    arrow.setPosition(place.beyond(hole, kArrowGap)).setRotation(place.rotation);
}

bool isEnabled(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    return !button || button->isEnabled();
}

class Spotlight : public Node {
public:
    // A node to follow, or else a fixed box.
    struct Target {
        Node* node = nullptr;
        Rect box = {};
        bool raised = false;
        Callback touched = {};
    };

    explicit Spotlight(Target target)
        : target_(target.node),
          followsNode_(target.node != nullptr),
          raises_(target.raised),
          hole_(target.box),
          touched_(std::move(target.touched)) {
        setName("spotlight").setZ(kSpotlightZ);
        const auto report = [this](const Touch& touch) { reportIfInside(touch); };
        setTouchHandler({.priority = kOverlayPriority,
                         .began = [this](const Touch& touch) { return claims(touch); },
                         .moved = report,
                         .ended = report});
        after(kBuildDelay, [this] { build(); });
        onExit([this] { lowerControl(); });
    }

private:
    void build() {
        if (followsNode_ && !target_) return removeFromParent();
        if (raises_) {
            priorityBefore_ = target_->touchPriority();
            target_->setTouchPriority(kRaisedPriority);
        }
        if (followsNode_) hole_ = target_->worldBox();

        picture_ = add();
        for (auto& band : bands_) band = picture_->add<ColorLayer>(kDim);
        frame_ = picture_->add<Sprite>("theme/highlight").setName("spotlightHole");
        if (row_ && !row_->isNull("arrowDirection")) {
            arrow_ = picture_->add<Layout>("tutorial/ui_Bootstrap").setZ(kArrowZ);
        }
        guide_ = showHelpNpc(*picture_, row_, hole_.centre().x < windowSize().width / 2 ? "left" : "right");
        add().setTouchHandler({.priority = kWatchPriority, .swallows = false, .ended = [this](const Touch& touch) {
                                   if (hole_.contains(touch.position)) used_ = true;
                               }});
        follow(0);
        onUpdate([this](double seconds) { follow(seconds); });
    }

    void lowerControl() {
        if (target_ && priorityBefore_) target_->setTouchPriority(*priorityBefore_);
    }

    void follow(double seconds) {
        if (used_ && !isLoading()) waited_ += seconds;
        if ((followsNode_ && !target_) || waited_ > kPatienceSeconds) return removeFromParent();
        if (followsNode_) hole_ = target_->worldBox();
        picture_->setVisible(canBeUsed());
        // The picture is laid out in world space, wherever the parent lies.
        const float scale = worldTransform().a;
        if (scale != 0) picture_->setPosition(toLocal({0, 0})).setScale(1 / scale);
        arrange();
    }

    void arrange() {
        const auto [width, height] = windowSize();
        const Rect boxes[] = {{0, 0, width, hole_.y},
                              {0, hole_.y, hole_.x, hole_.height},
                              {hole_.right(), hole_.y, width - hole_.right(), hole_.height},
                              {0, hole_.top(), width, height - hole_.top()}};
        for (std::size_t i = 0; i < bands_.size(); ++i) {
            const Rect& box = boxes[i];
            bands_[i]->setPosition(box.x, box.y).setSize({std::max(box.width, 0.f), std::max(box.height, 0.f)});
        }
        frame_->setPosition(hole_.centre()).setSize({hole_.width + 2 * kFrameMargin, hole_.height + 2 * kFrameMargin});
        if (arrow_) pointAt(*arrow_, hole_, row_->integer("arrowDirection"));
        if (guide_) guide_->setPosition(0, guideHeightBeside(hole_));
    }

    bool canBeUsed() const {
        const Rect inView = hole_.intersection(windowBox());
        if (inView.empty()) return false;
        return !followsNode_ ||
               (target_ && target_->isShown() && isEnabled(*target_) && target_->hits(inView.centre()));
    }

    bool claims(const Touch& touch) {
        if (picture_ && !canBeUsed()) return false;
        reportIfInside(touch);
        return true;
    }

    void reportIfInside(const Touch& touch) {
        if (picture_ && touched_ && hole_.contains(touch.position)) std::exchange(touched_, nullptr)();
    }

    const ConfigRow* row_ = currentGuideRow();
    Handle<Node> target_;
    const bool followsNode_, raises_;
    Rect hole_;
    Callback touched_;
    std::optional<int> priorityBefore_;
    Handle<Node> picture_, frame_, arrow_, guide_;
    std::array<Handle<Node>, 4> bands_;
    bool used_ = false;
    double waited_ = 0;
};

void showSpotlight(Node& parent, Spotlight::Target target) {
    clearHelpResource();
    overlay() = parent.add<Spotlight>(std::move(target));
}

}  // namespace

void highLight(Node& parent, Node* control) {
    if (!control) return clearHelpResource();
    showSpotlight(parent, {.node = control, .raised = true});
}

void highLightArea(Node& parent, Node& area, Callback touched) {
    showSpotlight(parent, {.node = &area, .touched = std::move(touched)});
}

void highLightArea(Node& parent, Rect hole, Callback touched) {
    showSpotlight(parent, {.box = hole, .touched = std::move(touched)});
}

void showHelpNpcOnly(Node& parent, Callback touched) {
    clearHelpResource();
    Node& layer = parent.add<ColorLayer>(kDim).setZ(kGuideOnlyZ);
    if (Node* guide = showHelpNpc(layer, currentGuideRow(), "left")) guide->setPosition(0, kGuideOnlyY);
    layer.setTouchHandler({.priority = kOverlayPriority, .began = [touched = std::move(touched)](const Touch&) {
                               clearHelpResource();
                               if (touched) touched();
                               return true;
                           }});
    overlay() = layer;
}

void clearHelpResource() {
    overlay().remove();
}

}  // namespace vesk
