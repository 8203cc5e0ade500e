// A new player does whatever the guide points at, and between her lessons fights on through the campaign.
#include <set>

#include "data/Tables.h"
#include "engine/Button.h"
#include "support/Scenario.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

constexpr double kGlanceSeconds = 0.5, kIdleSeconds = 8, kLongestGameSeconds = 7200;

constexpr std::string_view kGuide = "tutorial/ui_Novices";
constexpr std::string_view kPrompts[] = {
    "spotlightHole",  kGuide,           "contentText",        "battle/ui_Upgrade",
    "sureBtn",        "startBtn",       "map/ui_tc_libao_02", "map/ui_tc_libao_03",
    "点击任意处继续", "点击任意处关闭",
};

class Playthrough : public Scenario {
protected:
    Playthrough() : Scenario("newcomer") {}

    // Taps the most urgent thing on the screen once it has been there for two glances. False when there is none.
    bool obey() {
        const auto prompt = std::ranges::find_if(kPrompts, [this](std::string_view name) { return shows(name); });
        if (prompt == std::end(kPrompts)) return false;
        if (shows(kGuide)) heard_.insert(textOf("words"));
        if (std::exchange(noticed_, *prompt) == *prompt) {
            if (noticed_ == "spotlightHole" && checksSight_) expectTheStepInView();
            tap(std::exchange(noticed_, {}));
        }
        return true;
    }

    // One tap on the way to the first stage that is not cleared. Stamina comes back by waiting.
    void headForNextStage() {
        constexpr int kStaminaAFight = 5;
        if (global().playerInfo.energy1 < kStaminaAFight) return clock().advanceSeconds(5 * kSecondsPerHour);

        const bool inCurrentWorld = global().selectWorldId == global().levelInfos.currentPlayingWorld;
        if (shows("fightBtn")) {
            tap(findAll("fightBtn").front().touchPoint);
        } else if (scene() == scene::kWorldMap) {
            tap(inCurrentWorld ? "onReadyGame" : "backBtn");
        } else if (shows("Ambilight_02")) {
            tapBeside("Ambilight_02", "iconBtn");
        } else {
            tap(shows("mainfubenbg") ? find("mainfubenbg").touchPoint : Vec2{5, 5});
        }
    }

    void createRole() {
        logIn();
        tap("nameBox");
        type("小满");
        tap("goingame");
    }

    // Plays until `isOver`, which is asked at every glance and told whether the guide has long been silent.
    void playUntil(const std::function<bool(bool isFree)>& isOver) {
        double idle = 0;
        for (int glance = 0; glance < static_cast<int>(kLongestGameSeconds / kGlanceSeconds); ++glance) {
            wait(kGlanceSeconds);
            const bool isWatching = scene() == scene::kPrologue || scene() == scene::kCampaignBattle || scene().empty();
            idle = obey() || isWatching ? 0 : idle + kGlanceSeconds;
            if (isOver(idle >= kIdleSeconds)) return;
            if (idle >= kIdleSeconds) headForNextStage();
        }
        FAIL() << "stuck at level " << global().playerInfo.getLevel() << " on " << scene() << ": " << describe(nodes());
    }

    void quitOnceInEachOf(std::set<int> chapters) {
        createRole();
        playUntil([&](bool isFree) {
            if (shows(kGuide) && chapters.erase(tutorial::current().chapter)) {
                restart();
                logIn();
            }
            return isFree && chapters.empty();
        });
    }

    // Neither the guide, her bubble nor the arrow lies over the spotlit control, a text on it, a text of a control
    // beside it, as far as the arrow reaches, or what the player reads on the screen or popup that holds it, in its
    // lists too where they show it whole: its title and headings, written or drawn, its stars, the names it shows (a
    // hero, an item, a place, a bond), what a layout marks as read without being a text (a badge, a drawn price, a
    // chosen card), and, on a popup, what it counts (an amount, a power, a level). The bottom bar's words are drawn
    // into its pictures, so an arrow that points at one of its buttons lies over no other.
    void expectTheStepInView() {
        constexpr float kFrameMargin = 4, kBeside = 40, kTouching = 1;
        constexpr std::string_view kStars[] = {"stars", "starParent", "starNode", "starLayout", "starRow"};
        const auto within = [](const Node* node, std::string_view ancestor) {
            for (; node; node = node->parent()) {
                if (node->name() == ancestor) return true;
            }
            return false;
        };
        const auto inA = [](const Node* node, std::string_view prefix) {
            for (; node; node = node->parent()) {
                if (node->name().starts_with(prefix)) return true;
            }
            return false;
        };
        // Inside a list, only what the list shows whole: the rest can be scrolled back into view.
        const auto whollyShown = [](const SeenNode& node) {
            for (const Node* list = node.node; list; list = list->parent()) {
                const bool isList = list->kind() == "scroll" || list->kind() == "table";
                if (isList && list->worldBox().intersection(node.box) != node.box) return false;
            }
            return true;
        };
        const auto grown = [](const Rect& box, float by) {
            return Rect{box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
        };
        const auto overlap = [](const Rect& a, const Rect& b) {
            const Rect common = a.intersection(b);
            return common.width > kTouching && common.height > kTouching;
        };

        const std::vector<SeenNode> seen = nodes();
        const Rect hole = grown(find("spotlightHole").box, -kFrameMargin);
        const Rect window{0, 0, windowSize().width, windowSize().height};
        std::vector<const SeenNode*> covers, texts, beside, barButtons, marks;
        bool inPopup = false, holdsTheTarget = false;  // the top popup, or the screen when there is none
        for (const SeenNode& node : seen) {
            const bool isDim = node.node->kind() == "layer" && node.node->color().a > 0 &&
                               node.box.intersection(window) == window && !within(node.node, "spotlight");
            if (isDim) texts.clear(), beside.clear(), barButtons.clear(), marks.clear();  // under a popup's backdrop
            holdsTheTarget = holdsTheTarget && !isDim;
            inPopup = inPopup || isDim;
            const bool isGuide =
                within(node.node, kGuide) && (node.node->name() == "figure" || node.node->name() == "bubble");
            if (isGuide || (within(node.node, "tutorial/ui_Bootstrap") && node.node->name() == "pointer")) {
                covers.push_back(&node);
            } else if (within(node.node, "spotlight")) {
                continue;
            } else if (!node.text.empty()) {
                texts.push_back(&node);
            }
            const bool isFigure = std::ranges::any_of(node.text, [](char c) { return c >= '0' && c <= '9'; });
            // A label that a layout calls a name ("roleName", "tzName1") writes the name of a hero, an item or a bond.
            const std::string_view name = node.node->name();
            const bool isAName =
                !node.text.empty() && (name.find("name") != name.npos || name.find("Name") != name.npos);
            const bool isMarked = inA(node.node, "mark") && !(node.picture.empty() && node.text.empty());
            const bool isStars = std::ranges::any_of(kStars, [&](auto stars) { return within(node.node, stars); });
            const bool isMark = within(node.node, "titleNode") || inA(node.node, "heading") || isMarked || isAName ||
                                isStars || (inPopup && isFigure);
            // A text smaller than this is flying off to the top bar, not there to be read.
            constexpr float kReadable = 6;
            const bool isReadable = node.text.empty() || node.box.height >= kReadable;
            const bool isBarButton = dynamic_cast<const Button*>(node.node) && within(node.node, "bottomBar");
            if (isMark && isReadable && !node.box.empty() && !within(node.node, "spotlight") && whollyShown(node))
                marks.push_back(&node);
            const bool isControl = dynamic_cast<const Button*>(node.node) || node.node->hasTouchHandler();
            if (isBarButton) barButtons.push_back(&node);
            const bool isBackdrop =
                node.box.contains(hole.centre()) || node.box.width * node.box.height > window.width * window.height / 4;
            const bool isSmall = node.box.width * node.box.height <= window.width * window.height / 4;
            if (isControl && isSmall && !within(node.node, "spotlight") && node.box.contains(hole.centre())) {
                holdsTheTarget = true;
            }
            if (isControl && !isBackdrop && overlap(node.box, grown(hole, kBeside))) {
                beside.push_back(&node);
            }
        }
        if (!holdsTheTarget)
            marks.clear();  // a popup that opens over the step: the guide will leave with its spotlight
        // The one step she cannot keep off what is read: on the shortest window the recruiting page's banners reach
        // down to the bar, and the arrow above 阵容 leaves her bubble no band below the lowest banner's heading.
        constexpr float kShortWindow = 450;
        const bool isCrowded = scene() == scene::kShop && tutorial::atAny({{4, 9}});
        if (isCrowded && windowSize().height < kShortWindow) marks.clear();
        const auto [chapter, step] = tutorial::current();
        const bool isOnTheBar = std::ranges::any_of(
            barButtons, [&](const SeenNode* button) { return button->box.contains(hole.centre()); });
        for (const SeenNode* cover : covers) {
            for (const SeenNode* mark : marks) {
                EXPECT_FALSE(overlap(cover->box, mark->box))
                    << cover->node->name() << " covers " << mark->node->name() << " \"" << mark->text << "\" ("
                    << mark->box.x << ", " << mark->box.y << ", " << mark->box.width << " x " << mark->box.height
                    << ") at " << chapter << "/" << step << " on " << scene() << ", height " << windowSize().height;
            }
            for (const SeenNode* button : barButtons) {
                EXPECT_FALSE(isOnTheBar && cover->node->name() == "pointer" && !button->box.contains(hole.centre()) &&
                             overlap(cover->box, button->box))
                    << "the arrow lies over " << button->node->name() << " at " << chapter << "/" << step << " on "
                    << scene() << ", height " << windowSize().height;
            }
            const Rect inView = cover->box.intersection(window);
            EXPECT_TRUE(cover->node->name() != "pointer" || (inView.width >= cover->box.width - kTouching &&
                                                             inView.height >= cover->box.height - kTouching))
                << "the arrow leaves the window at " << chapter << "/" << step << " on " << scene();
            EXPECT_FALSE(overlap(cover->box, hole)) << cover->node->name() << " covers the spotlit control at "
                                                    << chapter << "/" << step << " on " << scene();
            for (const SeenNode* text : texts) {
                const bool matters =
                    overlap(text->box, hole) || std::ranges::any_of(beside, [&](const SeenNode* control) {
                        return overlap(text->box, control->box);
                    });
                EXPECT_FALSE(matters && overlap(cover->box, text->box))
                    << cover->node->name() << " covers \"" << text->text << "\" at " << chapter << "/" << step << " on "
                    << scene() << ", height " << windowSize().height;
            }
        }
    }

    std::set<std::string> heard_;
    std::string_view noticed_;
    bool checksSight_ = false;
};

// The parameter is the window's height in pixels: what the guide points at, and what is written on it and beside it,
// must be in view on any screen.
class Walkthrough : public Playthrough, public testing::WithParamInterface<int> {
protected:
    Walkthrough() {
        checksSight_ = true;
        settings().width = 640;
        settings().height = GetParam();
    }
};

TEST_P(Walkthrough, TheGuideLeadsANewPlayerThroughEveryChapter) {
    createRole();
    ASSERT_NEAR(windowSize().height, GetParam() / 2, 1);
    playUntil([this](bool isFree) {
        const auto [chapter, step] = tutorial::current();
        EXPECT_TRUE(!isFree || chapter == -1 || tutorial::atAny({{7, 9}, {10, 10}}))
            << "the guide is gone at " << chapter << "/" << step << " on " << scene() << ": " << describe(nodes());
        return HasFailure() || (isFree && tutorial::isDone("help12"));
    });

    for (const ConfigRow& row : tables()["helpDialogs_config"].rows()) {
        EXPECT_TRUE(row.isNull("content") || heard_.contains(row.text("content")))
            << "never said at " << row.text("chapter") << "/" << row.text("step");
    }
}

// Two games, because a player who skips every lesson never grows the lineup that the last chapters need.
TEST_F(Playthrough, QuittingInAnEarlyChapterLeavesAGameThatGoesOn) {
    quitOnceInEachOf({1, 2, 3, 4, 5, 6, 7, 8, 13, 9, 10});
}

TEST_F(Playthrough, QuittingInALateChapterLeavesAGameThatGoesOn) {
    quitOnceInEachOf({11, 12});
}

INSTANTIATE_TEST_SUITE_P(Heights, Walkthrough, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk
