// The tutorial's overlays: the spotlight with its arrow, and the guide who speaks beside it.
#include <algorithm>
#include <span>

#include "base/Text.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Layout.h"
#include "engine/Sprite.h"
#include "frame/Client.h"
#include "frame/HttpUtil.h"
#include "ui/GlobalUI.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

constexpr int kOverlayPriority = -1000, kRaisedPriority = -1001, kWatchPriority = -1002;
constexpr int kSpotlightZ = 100000, kGuideOnlyZ = 10000, kGuideZ = 99, kArrowZ = 101;
constexpr Color kDim{0, 0, 0, 100};
constexpr double kBuildDelay = 0.01;                // lets the target take its final place
constexpr double kPatienceSeconds = 3;              // for a used target to lead on, not counting the wait for a reply
constexpr float kArrowGap = 10, kFrameMargin = 4;   // the frame stays off the name beneath a control
constexpr float kArrowBobOut = 6, kArrowBobIn = 4;  // how far the bobbing arrow moves from its place, each way
constexpr double kSettleTimes[] = {0.25, 0.5, 1};   // when the arrow alone looks again at a screen still arriving
constexpr double kStillSeconds = 0.2, kLongestUnseen = 1;  // before she is first drawn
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

Rect grown(const Rect& box, float margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

Rect moved(Rect box, Vec2 by) {
    box.x += by.x;
    box.y += by.y;
    return box;
}

// Within a hair's breadth: a box and the one that holds it are worked out along different roads.
bool holdsWhole(const Rect& outer, const Rect& box) {
    constexpr float kHair = 0.01f;
    return box.x >= outer.x - kHair && box.y >= outer.y - kHair && box.right() <= outer.right() + kHair &&
           box.top() <= outer.top() + kHair;
}

bool overlaps(const Rect& a, const Rect& b) {
    constexpr float kTouching = 1;  // boxes that only meet at an edge leave both in view
    const Rect common = a.intersection(b);
    return common.width > kTouching && common.height > kTouching;
}

// The guide with the words of a step: her figure and her bubble, where they stand once she has landed.
struct Guide {
    Handle<Layout> layout;
    std::array<Rect, 2> parts;  // in the layout's space
};

// Empty when the step has no words.
std::optional<Guide> showHelpNpc(Node& parent, const ConfigRow* row, std::string_view bubbleSide) {
    constexpr float kBubblePadding = 28;
    if (!row || row->isNull("content")) return std::nullopt;
    auto& guide = parent.add<Layout>("tutorial/ui_Novices");
    const Label& words = guide.label("words").setText(row->text("content"));
    Node& bubble = guide.node("bubble");
    bubble.setSize({bubble.size().width, words.size().height + kBubblePadding});
    guide.play(bubbleSide);
    guide.setZ(kGuideZ);

    // Only the figure's slide and the bubble's swell are under way: the rest is where it will stay.
    const Node &stand = guide.node("stand"), &figure = guide.node("figure"), &speech = guide.node("speech");
    const Rect body = moved(figure.boxInParent(), stand.position() - Vec2{figure.position().x, 0});
    return Guide{guide, {body, moved(bubble.boxInParent(), speech.position())}};
}

// What a spotlit step must leave in view, and what it had better leave.
struct Surroundings {
    struct Other {
        Rect box;
        float weight;
        bool byArea;  // counts the share of it covered, not whether it is
    };
    std::vector<Rect> musts;    // the hole, the texts on the target, and the texts of the controls beside it
    std::vector<Other> others;  // every other text, and the controls, whose words may be drawn
};

struct Seen {
    struct Text {
        Rect box;
        bool scrolls;  // partly scrolled out of its list, where the player can bring it back into view
    };
    std::vector<Text> texts;
    std::vector<Rect> controls;
    // The player's silver, gold and power on the top bar, which the player watches, from under a popup too, while
    // rewards land on them.
    std::vector<Rect> counters;
    // The buttons with words, to tell those of like cards or rows.
    struct Worded {
        const Button* button;
        bool inList;
    };
    std::vector<Worded> buttons;
    // What the player reads on the screen or the popup on top, at a glance: its title and headings, written or
    // drawn, its rows of stars, what it names and counts (a hero, an item, a place, an amount, a price, a power, a
    // stat, a level) and what a layout marks as read without being a text, outside its lists and, less, in them where
    // they show it whole; and the bottom bar's buttons, whose words are drawn.
    std::vector<Rect> titles, stars, figures, listed, read, bar;
    bool inPopup = false;
};

// A popup's frame names its title plaque, or the brush heading of a result panel, "titleNode"; a heading within a
// page has a name that starts with "heading".
bool isTitle(const Node& node) {
    return node.name() == "titleNode" || node.name().starts_with("heading");
}

bool holdsAFigure(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A number, a count, a price, a level or a stat, read at a glance: a longer text that holds a number is a sentence.
bool isAFigure(std::string_view text) {
    constexpr std::size_t kLongest = 6;
    const std::u32string characters = decodeUtf8(text);
    return holdsAFigure(text) && std::ranges::count_if(characters, [](char32_t c) {
                                     return c != U' ' && c != U'\n';
                                 }) <= static_cast<std::ptrdiff_t>(kLongest);
}

// What the player holds out of what is needed, "0/250": read in a list as on the screen.
bool isACount(std::string_view text) {
    const std::size_t slash = text.find('/');
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return slash != std::string_view::npos && slash > 0 && isDigit(text[slash - 1]) && slash + 1 < text.size() &&
           isDigit(text[slash + 1]);
}

// A label that a layout calls a name ("roleName", "tzName1") writes the name of a hero, an item or a bond.
bool isAName(const Node& node) {
    return node.name().find("name") != std::string::npos || node.name().find("Name") != std::string::npos;
}

// A badge, a price drawn into a picture, a chosen card: a layout names what the player reads without it being a
// text "mark...".
bool isMarked(const Node& node) {
    return node.name().starts_with("mark");
}

bool isBarButton(const Node& node) {
    if (!dynamic_cast<const Button*>(&node)) return false;
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->name() == "bottomBar") return true;
    }
    return false;
}

bool isOnTheTopBar(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->name() == "topBar") return true;
    }
    return false;
}

bool isACounter(const Node& node) {
    constexpr std::string_view kCounters[] = {"money", "gold", "fightValueParent"};
    for (const Node* above = &node; above; above = above->parent()) {
        if (std::ranges::find(kCounters, above->name()) != std::end(kCounters)) return isOnTheTopBar(node);
    }
    return false;
}

bool isRowOfStars(const Node& node) {
    constexpr std::string_view kRows[] = {"stars", "starParent", "starNode", "starLayout", "starRow"};
    return std::ranges::find(kRows, node.name()) != std::end(kRows);
}

// What a node and everything in it draws, clipped to `clip`; with `onlyPictures`, without the boxes of the holders
// that place pictures and texts, which draw nothing.
Rect drawnBox(const Node& node, const Rect& clip, bool onlyPictures = false) {
    Rect all;
    const auto add = [&all](const Rect& box) {
        if (box.empty()) return;
        if (all.empty()) return void(all = box);
        const float x = std::min(all.x, box.x), y = std::min(all.y, box.y);
        all = {x, y, std::max(all.right(), box.right()) - x, std::max(all.top(), box.top()) - y};
    };
    const bool draws = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node);
    if (draws || !onlyPictures) add(node.worldBox().intersection(clip));
    for (const Node* child : node.children()) {
        if (child->isVisible()) add(drawnBox(*child, clip, onlyPictures));
    }
    return all;
}

// A dim over the whole window: what lies under it is not what a step is about.
bool isDim(const Node& node, const Rect& box) {
    const Rect window = windowBox();
    return dynamic_cast<const ColorLayer*>(&node) && node.color().a > 0 && box.intersection(window) == window;
}

void lookAt(const Node& node, const Rect& clip, const Node& skipped, Seen& seen) {
    if (!node.isVisible() || &node == &skipped) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    const Rect box = label ? label->inkBox() : node.worldBox();
    if (isDim(node, box)) seen = {.counters = std::move(seen.counters), .inPopup = true};
    const Rect showing = box.intersection(clip);
    const auto* button = dynamic_cast<const Button*>(&node);
    const auto* digits = dynamic_cast<const DigitLabel*>(&node);
    const bool isFigure = (label && holdsAFigure(label->text())) || (digits && holdsAFigure(digits->text()));
    // The top bar's other figures, such as the level and the energies, count as a screen's figures do.
    const bool isShortFigure =
        ((label && isAFigure(label->text())) || (digits && isAFigure(digits->text()))) && !isOnTheTopBar(node);
    const bool isNamed = label && !label->text().empty() && isAName(node);
    // Partly scrolled out of its list, a text still shows where the list brings it back.
    const Rect whole = box.intersection(windowBox());
    const bool whollyInView = !showing.empty() && holdsWhole(showing, whole);
    // A screen's names, and what a layout marks, count as much as a popup's figures; its figures less.
    const bool isCount = label && isACount(label->text()) && !isOnTheTopBar(node);
    const auto read = [&seen, &clip, isCount](const Rect& shown, bool counts = false) {
        (clip != windowBox() && !isCount     ? seen.listed
         : seen.inPopup || counts || isCount ? seen.figures
                                             : seen.read)
            .push_back(shown);
    };
    if (isBarButton(node)) seen.bar.push_back(showing);
    if (isFigure && whollyInView && isACounter(node)) {
        seen.counters.push_back(showing);
    } else if ((isFigure || isNamed) && whollyInView) {
        read(showing, isNamed || isShortFigure);
    }
    if (button && !button->text().empty() && whollyInView && !isBarButton(node)) {
        seen.buttons.push_back({button, clip != windowBox()});
    }
    if (const Rect drawn = isMarked(node) ? drawnBox(node, clip, true) : Rect{};
        !drawn.empty() && holdsWhole(drawn, drawnBox(node, windowBox(), true))) {
        read(drawn, true);
    }
    // A heading in a list counts with what the list names and counts, where the list shows it whole.
    if (const Rect drawn = isTitle(node) || isRowOfStars(node) ? drawnBox(node, clip) : Rect{}; !drawn.empty()) {
        if (isRowOfStars(node)) {
            seen.stars.push_back(drawn);
        } else if (clip == windowBox()) {
            seen.titles.push_back(drawn);
        } else if (holdsWhole(drawn, drawnBox(node, windowBox()))) {
            seen.listed.push_back(drawn);
        }
    }
    if (!showing.empty()) {
        if ((label && !label->text().empty()) || (button && !button->text().empty())) {
            seen.texts.push_back({whole, !holdsWhole(showing, whole)});
        }
        if (button || node.hasTouchHandler()) seen.controls.push_back(whole);
    }
    if (node.clips() && showing.empty()) return;
    for (const Node* child : node.children()) lookAt(*child, node.clips() ? showing : clip, skipped, seen);
}

bool showsAFigure(const Node& node, const Node& skipped) {
    if (!node.isVisible() || &node == &skipped) return false;
    const auto* label = dynamic_cast<const Label*>(&node);
    const auto* digits = dynamic_cast<const DigitLabel*>(&node);
    if ((label && holdsAFigure(label->text())) || (digits && holdsAFigure(digits->text()))) return true;
    return std::ranges::any_of(node.children(), [&](const Node* child) { return showsAFigure(*child, skipped); });
}

// The buttons of like cards or rows, each with its own price, count or level beside it: their words say what the
// card gives for it, and are read with it. The words' boxes.
void readCardsButtons(Seen& seen) {
    const Rect window = windowBox();
    for (const Seen::Worded& worded : seen.buttons) {
        const Button* button = worded.button;
        const Node* card = button->parent();
        const Rect box = card ? card->worldBox() : Rect{};
        if (!card || box.width * box.height > window.width * window.height / 4) continue;
        const bool isOneOfSeveral = std::ranges::any_of(seen.buttons, [&](const Seen::Worded& other) {
            return other.button != button && other.button->parent() != card && other.button->text() == button->text();
        });
        if (!isOneOfSeveral || !showsAFigure(*card, *button)) continue;
        for (const Node* child : button->children()) {
            const auto* words = dynamic_cast<const Label*>(child);
            if (!words || words->text().empty() || !words->isVisible()) continue;
            (worded.inList ? seen.listed : seen.figures).push_back(words->worldBox().intersection(window));
        }
    }
}

Surroundings surroundingsOf(const Rect& hole, const Node& spotlight) {
    constexpr float kBeside = 40;  // as far as the arrow reaches
    // Stars, figures, names and titles outweigh moving the guide across the window or making her smaller, and each
    // outweighs the few texts that she may have to cover instead on a popup that fills it; a screen's figures, a few
    // of those texts, and the bottom bar's buttons a little more than a text; what a list names and counts, a little
    // more than its other texts. Pictures count for nothing: where she must cover something, she covers them first.
    constexpr float kText = 1, kTextInList = 0.3f, kControl = 1, kControlBeside = 2, kStars = 30, kListed = 8,
                    kFigure = 30, kRead = 8, kBar = 3, kTitle = 36;
    const Node* scene = &spotlight;
    while (scene->parent()) scene = scene->parent();
    Seen seen;
    lookAt(*scene, windowBox(), spotlight, seen);
    readCardsButtons(seen);

    Surroundings around;
    around.musts.push_back(grown(hole, kFrameMargin));
    const Rect reach = grown(hole, kBeside), window = windowBox();
    std::vector<Rect> neighbours{hole};
    for (const Rect& control : seen.controls) {
        // A control that holds the target, or a quarter of the window, is a backdrop that takes stray touches.
        const bool isBackdrop =
            control.contains(hole.centre()) || control.width * control.height > window.width * window.height / 4;
        if (isBackdrop) continue;
        const bool isBeside = overlaps(control, reach);
        if (isBeside) neighbours.push_back(control);
        around.others.push_back({control, isBeside ? kControlBeside : kControl, true});
    }
    for (const auto& [text, scrolls] : seen.texts) {
        const bool isNeighbours =
            std::ranges::any_of(neighbours, [&text = text](const Rect& box) { return overlaps(box, text); });
        if (isNeighbours) {
            around.musts.push_back(text);
        } else {
            around.others.push_back({text, scrolls ? kTextInList : kText, false});
        }
    }
    for (const Rect& stars : seen.stars) around.others.push_back({stars, kStars, false});
    for (const Rect& figure : seen.figures) around.others.push_back({figure, kFigure, false});
    if (rewardsAreLanding()) {
        for (const Rect& counter : seen.counters) around.others.push_back({counter, kFigure, false});
    }
    for (const Rect& read : seen.read) around.others.push_back({read, kRead, false});
    for (const Rect& button : seen.bar) around.others.push_back({button, kBar, false});
    for (const Rect& listed : seen.listed) around.others.push_back({listed, kListed, false});
    for (const Rect& title : seen.titles) around.others.push_back({title, kTitle, false});
    return around;
}

// What it costs to cover these boxes: whatever must stay in view counts far more than anything else.
float costOfCovering(std::span<const Rect> covers, const Surroundings& around) {
    constexpr float kMust = 100;
    float cost = 0;
    const auto covered = [&](const Rect& box) {
        return std::ranges::any_of(covers, [&](const Rect& cover) { return overlaps(cover, box); });
    };
    const auto shareCovered = [&](const Rect& box) {
        float area = 0;
        for (const Rect& cover : covers) {
            const Rect common = cover.intersection(box);
            area += common.width * common.height;
        }
        return std::min(area / std::max(box.width * box.height, 1.f), 1.f);
    };
    for (const Rect& box : around.musts) cost += covered(box) ? kMust : 0;
    for (const auto& [box, weight, byArea] : around.others) {
        cost += weight * (byArea ? shareCovered(box) : covered(box) ? 1 : 0);
    }
    return cost;
}

struct ArrowPlace {
    Vec2 outwards;  // from the hole
    float rotation;

    Vec2 beyond(const Rect& hole, float distance) const {
        return hole.centre() +
               Vec2{outwards.x * (hole.width / 2 + distance), outwards.y * (hole.height / 2 + distance)};
    }
};

constexpr ArrowPlace kArrowPlaces[] = {{{0, 1}, 0}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}};

// The arrow's box on a side, as far as it bobs, from its box when it points down with its tip at the origin.
Rect arrowBox(const Rect& pointingDown, const Rect& hole, const ArrowPlace& place) {
    const Vec2 tip = place.beyond(hole, kArrowGap);
    const Rect b{pointingDown.x, pointingDown.y - kArrowBobIn, pointingDown.width,
                 pointingDown.height + kArrowBobIn + kArrowBobOut};
    const Rect rotated = place.outwards.y > 0   ? b
                         : place.outwards.y < 0 ? Rect{-b.right(), -b.top(), b.width, b.height}
                         : place.outwards.x > 0 ? Rect{b.y, -b.right(), b.height, b.width}
                                                : Rect{-b.top(), b.x, b.height, b.width};
    return moved(rotated, tip);
}

// `direction` is 1 above, 2 right, 3 below, else left. The arrow keeps that side unless it would cover what must stay
// in view or leave the window there; then it takes the side that covers least, the other sides across before the
// opposite one.
const ArrowPlace& sideFor(std::int64_t direction, const Rect& pointingDown, const Rect& hole,
                          const Surroundings& around) {
    constexpr float kOtherSide = 0.5f, kOppositeSide = 0.8f, kOutOfView = 1000;
    const auto first = direction >= 1 && direction <= 3 ? direction - 1 : 3;
    const ArrowPlace* best = nullptr;
    float lowest = 0;
    for (const int turn : {0, 1, 3, 2}) {
        const ArrowPlace& place = kArrowPlaces[(first + turn) % std::ssize(kArrowPlaces)];
        const Rect box = arrowBox(pointingDown, hole, place);
        const Rect window = windowBox();
        const bool inView = window.contains({box.x, box.y}) && window.contains({box.right(), box.top()});
        const float cost = costOfCovering(std::span(&box, 1), around) + (inView ? 0 : kOutOfView) +
                           (turn == 0   ? 0
                            : turn == 2 ? kOppositeSide
                                        : kOtherSide);
        if (!best || cost < lowest) best = &place, lowest = cost;
    }
    return *best;
}

// Where the guide stands: her height, and her size, when she must step back to leave a popup's title in view.
struct GuidePlace {
    float y = kGuideY, scale = 1;

    bool operator==(const GuidePlace&) const = default;

    // Smaller, she keeps the place of her feet.
    Rect cover(const Rect& box, float standX) const {
        return {standX + (box.x - standX) * scale, y + box.y * scale, box.width * scale, box.height * scale};
    }
};

// Clear of the arrow and of what must stay in view, over as few other texts as can be, near her usual height, and at
// her usual size unless a smaller one leaves far more in view.
GuidePlace guidePlaceBeside(const Guide& guide, const Rect& arrow, const Surroundings& around) {
    constexpr float kStep = 2, kCostOfAPoint = 0.01f;
    // Her sizes, and what stepping back to each costs.
    constexpr std::pair<float, float> kSizes[] = {{1.f, 0.f}, {0.8f, 6.f}, {0.65f, 12.f}};
    Surroundings withArrow = around;
    if (!arrow.empty()) withArrow.musts.push_back(arrow);
    const float standX = guide.parts[0].centre().x;
    GuidePlace best;
    float lowest = -1;
    for (const auto& [scale, costOfSize] : kSizes) {
        const float highest = std::max(windowSize().height - kGuideHeight * scale, 0.f);
        if (lowest < 0) best.y = std::min(kGuideY, highest);
        for (int step = 0; step * kStep <= highest; ++step) {
            const float y = step * kStep;
            const GuidePlace place{y, scale};
            const std::array<Rect, 2> covers{place.cover(guide.parts[0], standX), place.cover(guide.parts[1], standX)};
            const float cost = costOfCovering(covers, withArrow) + std::abs(y - kGuideY) * kCostOfAPoint + costOfSize;
            if (lowest < 0 || cost < lowest) best = place, lowest = cost;
        }
    }
    return best;
}

void standAt(const Guide& guide, const GuidePlace& place) {
    const float standX = guide.parts[0].centre().x;
    guide.layout->setScale(place.scale).setPosition(standX * (1 - place.scale), place.y);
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
            auto& arrow = picture_->add<Layout>("tutorial/ui_Bootstrap");
            arrow.setZ(kArrowZ);
            const Node& pointer = arrow.node("pointer");
            arrowArt_ = moved(pointer.boxInParent(), {0, -pointer.position().y});  // where it bobs about
            arrow_ = arrow;
        }
        bubbleSide_ = hole_.centre().x < windowSize().width / 2 ? "left" : "right";
        guide_ = showHelpNpc(*picture_, row_, bubbleSide_);
        if (guide_) guide_->layout->setVisible(false);
        add().setTouchHandler({.priority = kWatchPriority, .swallows = false, .ended = [this](const Touch& touch) {
                                   if (hole_.contains(touch.position)) used_ = true;
                               }});
        follow(0);
        onUpdate([this](double seconds) { follow(seconds); });
        // Once drawn, the guide stays where she was put, unless what must stay in view comes under her.
        for (const double time : kSettleTimes) {
            after(time, [this] {
                if (!guide_) placedFor_.reset();
            });
        }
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
        arrange(seconds);
    }

    void arrange(double seconds) {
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
        // Only when the hole moves, or what must stay in view comes under them, such as a popup that opens: else the
        // guide and the arrow stay put while the screen around them changes.
        const Surroundings around = surroundingsOf(hole_, *this);
        const bool settles = guide_ && !guideDrawn_;
        if (placedFor_ == hole_ && !coversAny(around.musts) && !settles && heavyCovered(around) <= heavyCovered_)
            return;
        placedFor_ = hole_;
        covers_.clear();
        if (arrow_) {
            const ArrowPlace& place = sideFor(row_->integer("arrowDirection"), arrowArt_, hole_, around);
            arrow_->setPosition(place.beyond(hole_, kArrowGap)).setRotation(place.rotation);
            covers_.push_back(arrowBox(arrowArt_, hole_, place));
        }
        if (guide_) {
            const GuidePlace place = guidePlaceBeside(*guide_, arrow_ ? covers_.front() : Rect{}, around);
            standAt(*guide_, place);
            const float standX = guide_->parts[0].centre().x;
            for (const Rect& part : guide_->parts) covers_.push_back(place.cover(part, standX));
            if (settles) letTheGuideSettle(around, seconds);
        }
        heavyCovered_ = heavyCovered(around);
    }

    // How many of the things that weigh most, such as a figure, a title or a hero, she or the arrow lies over: one
    // that comes under them later, as a card that grows, has her step aside.
    int heavyCovered(const Surroundings& around) const {
        constexpr float kHeavy = 30;
        return static_cast<int>(std::ranges::count_if(around.others, [this](const Surroundings::Other& other) {
            return other.weight >= kHeavy && coversAny(std::span(&other.box, 1));
        }));
    }

    // She is first drawn where she will stay: once what she keeps clear has held still for a moment, and no reply is
    // awaited that will change the screen, such as while words rise over it and fade, or a popup slides in. Until
    // then she is placed again at every frame.
    void letTheGuideSettle(const Surroundings& around, double seconds) {
        constexpr float kWeighty = 2;  // not the passing texts, such as the marquee's, that may move all the time
        std::vector<Rect> weighty = around.musts;
        for (const Surroundings::Other& other : around.others) {
            if (other.weight >= kWeighty) weighty.push_back(other.box);
        }
        unseenFor_ += seconds;
        stillFor_ = weighty == seenBefore_ && !isLoading() ? stillFor_ + seconds : 0;
        seenBefore_ = std::move(weighty);
        if (stillFor_ < kStillSeconds && unseenFor_ < kLongestUnseen) return;
        guideDrawn_ = true;
        guide_->layout->setVisible(true);
        guide_->layout->play(bubbleSide_);
    }

    bool coversAny(std::span<const Rect> boxes) const {
        return std::ranges::any_of(boxes, [this](const Rect& must) {
            return std::ranges::any_of(covers_, [&](const Rect& cover) { return overlaps(cover, must); });
        });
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
    Handle<Node> picture_, frame_, arrow_;
    std::optional<Guide> guide_;
    std::string_view bubbleSide_;
    bool guideDrawn_ = false;
    double stillFor_ = 0, unseenFor_ = 0;
    std::vector<Rect> seenBefore_;
    int heavyCovered_ = 0;
    Rect arrowArt_;  // the arrow's box when it points down with its tip at the origin
    std::optional<Rect> placedFor_;
    std::vector<Rect> covers_;  // the arrow's box and the guide's, where they stand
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

void highLightArea(PopupOwner owner, Node& area, Callback touched) {
    showSpotlight(owner.parent, {.node = &area, .touched = owner.bind(std::move(touched))});
}

void highLightArea(PopupOwner owner, Rect hole, Callback touched) {
    showSpotlight(owner.parent, {.box = hole, .touched = owner.bind(std::move(touched))});
}

void showHelpNpcOnly(PopupOwner owner, Callback touched) {
    clearHelpResource();
    Node& layer = owner.parent.add<ColorLayer>(kDim).setZ(kGuideOnlyZ);
    if (const auto guide = showHelpNpc(layer, currentGuideRow(), "left")) guide->layout->setPosition(0, kGuideOnlyY);
    layer.setTouchHandler(
        {.priority = kOverlayPriority, .began = [touched = owner.bind(std::move(touched))](const Touch&) {
             clearHelpResource();
             if (touched) touched();
             return true;
         }});
    overlay() = layer;
}

void clearHelpResource() {
    overlay().remove();
}

bool isGuideShown() {
    return static_cast<bool>(overlay());
}

}  // namespace vesk
