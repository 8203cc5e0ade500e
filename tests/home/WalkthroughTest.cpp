// A new player does whatever the guide points at, and between her lessons fights on through the campaign.
#include <cctype>
#include <set>

#include "base/Text.h"
#include "data/Tables.h"
#include "engine/Button.h"
#include "engine/Label.h"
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
        if (*prompt == "spotlightHole" && isGuideComing()) return true;  // she is about to speak: listen first
        if (shows(kGuide)) heard_.insert(textOf("words"));
        if (std::exchange(noticed_, *prompt) == *prompt) {
            if (noticed_ == "spotlightHole" && checksSight_) expectTheStepInView();
            tap(std::exchange(noticed_, {}));
        }
        return true;
    }

    // The spotlight is up and the guide waits for the screen to hold still before she steps in.
    bool isGuideComing() {
        const std::function<bool(const Node&)> waits = [&](const Node& node) {
            if (node.name() == kGuide) return !node.isVisible();
            return std::ranges::any_of(node.children(), [&](const Node* child) { return waits(*child); });
        };
        return std::ranges::any_of(findAll("spotlight"),
                                   [&](const SeenNode& spotlight) { return waits(*spotlight.node); });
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

    static bool holdsAFigure(const std::string& text) {
        return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
    }

    // A number, a count, a price, a level or a stat, read at a glance: a longer text that holds a number is a
    // sentence.
    static bool isAFigure(const std::string& text) {
        const std::u32string characters = decodeUtf8(text);
        return holdsAFigure(text) &&
               std::ranges::count_if(characters, [](char32_t c) { return c != U' ' && c != U'\n'; }) <= 6;
    }

    // What the player holds out of what is needed, "0/250": read in a list too.
    static bool isACount(const std::string& text) {
        const std::size_t slash = text.find('/');
        return slash != std::string::npos && slash > 0 && std::isdigit(static_cast<unsigned char>(text[slash - 1])) &&
               slash + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[slash + 1]));
    }

    // The button of one of several like cards or rows, each with its own, smaller than a quarter of the window, that
    // shows a figure beside it: a price, a count, a level.
    static bool isACardsButton(const Button& button, const std::vector<SeenNode>& seen) {
        const Node* card = button.parent();
        const Rect window{0, 0, windowSize().width, windowSize().height};
        const Rect box = card ? card->worldBox() : Rect{};
        if (!card || button.text().empty() || box.width * box.height > window.width * window.height / 4) return false;
        const bool isOneOfSeveral = std::ranges::any_of(seen, [&](const SeenNode& other) {
            const auto* like = dynamic_cast<const Button*>(other.node);
            return like && like != &button && like->parent() != card && like->text() == button.text();
        });
        return isOneOfSeveral && std::ranges::any_of(seen, [&](const SeenNode& other) {
                   if (!holdsAFigure(other.text) || other.node->kind() == "button") return false;
                   bool inCard = false;
                   for (const Node* above = other.node; above; above = above->parent()) {
                       if (above == &button) return false;
                       inCard = inCard || above == card;
                   }
                   return inCard;
               });
    }

    // Neither the guide, her bubble nor the arrow lies over the spotlit control, a text on it, a text of a control
    // beside it, as far as the arrow reaches, or what the player reads on the screen or popup that holds it, in its
    // lists too where they show it whole: its title and headings, written or drawn, its stars, the names it shows (a
    // hero, an item, a place, a bond), what a layout marks as read without being a text (a badge, a drawn price, a
    // chosen card), what it counts (an amount, a price, a power, a level; on a screen, outside its lists), and the
    // words of the buttons of like cards or rows beside their figures; and, while a reward lands on them, the top
    // bar's silver, gold and power. A text counts as far as its lines reach. The bottom bar's words are drawn into
    // its pictures, so an arrow that points at one of its buttons lies over no other.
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
        const auto inAList = [](const Node* node) {
            for (; node; node = node->parent()) {
                if (node->kind() == "scroll" || node->kind() == "table") return true;
            }
            return false;
        };
        // Inside a list, only what the list shows whole: the rest can be scrolled back into view. A box that fits
        // within a hair's breadth fits: the two are worked out along different roads.
        const auto holds = [](const Rect& outer, const Rect& box) {
            constexpr float kHair = 0.01f;
            return box.x >= outer.x - kHair && box.y >= outer.y - kHair && box.right() <= outer.right() + kHair &&
                   box.top() <= outer.top() + kHair;
        };
        const auto whollyShown = [&holds](const SeenNode& node) {
            for (const Node* list = node.node; list; list = list->parent()) {
                const bool isList = list->kind() == "scroll" || list->kind() == "table";
                if (isList && !holds(list->worldBox(), node.box)) return false;
            }
            return true;
        };
        // The world map slides under its head and foot, which hide what lies wholly beneath them.
        const auto isUnderTheMapsBars = [&](const SeenNode& node) {
            if (!within(node.node, "mapRoot")) return false;
            return std::ranges::any_of(std::array{"headBar", "footBar"}, [&](const char* bar) {
                const Node* found = runningScene().findDescendant(bar);
                return found && holds(found->worldBox(), node.box);
            });
        };
        const auto grown = [](const Rect& box, float by) {
            return Rect{box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
        };
        const auto overlap = [](const Rect& a, const Rect& b) {
            const Rect common = a.intersection(b);
            return common.width > kTouching && common.height > kTouching;
        };

        // A wrapped text as far as its lines reach, not the width that it wraps at.
        std::vector<SeenNode> seen = nodes();
        for (SeenNode& node : seen) {
            if (const auto* label = dynamic_cast<const Label*>(node.node))
                node.box = label->inkBox().intersection(node.box);
        }
        const Rect hole = grown(find("spotlightHole").box, -kFrameMargin);
        const Rect window{0, 0, windowSize().width, windowSize().height};
        std::vector<const SeenNode*> covers, texts, beside, barButtons, marks, counters;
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
            const bool isFigure = holdsAFigure(node.text);
            // A label that a layout calls a name ("roleName", "tzName1") writes the name of a hero, an item or a bond;
            // the player's own name in the top bar is none of these, and no step reads it.
            const std::string_view name = node.node->name();
            const bool isAName = !node.text.empty() && !within(node.node, "topBar") &&
                                 (name.find("name") != name.npos || name.find("Name") != name.npos);
            const bool isMarked = inA(node.node, "mark") && !(node.picture.empty() && node.text.empty());
            const bool isStars = std::ranges::any_of(kStars, [&](auto stars) { return within(node.node, stars); });
            // The words of a card's or a row's button, which say what it gives for the price or the count beside.
            const auto* button = node.node->parent() ? dynamic_cast<const Button*>(node.node->parent()) : nullptr;
            const bool isButtonWords = button && !node.text.empty() && isACardsButton(*button, seen);
            const bool isMark =
                within(node.node, "titleNode") || inA(node.node, "heading") || isMarked || isAName || isStars ||
                isButtonWords || (inPopup && isAFigure(node.text)) ||
                (isAFigure(node.text) && !within(node.node, "topBar") && (!inAList(node.node) || isACount(node.text)));
            // The player's silver, gold and power, which the player watches, under a popup too, while the rewards of
            // a closed reward panel fly to them and land.
            constexpr std::string_view kCounters[] = {"money", "gold", "fightValueParent"};
            const bool isCounter =
                isFigure && within(node.node, "topBar") &&
                std::ranges::any_of(kCounters, [&](auto counter) { return within(node.node, counter); });
            if (isCounter && !within(node.node, "spotlight")) counters.push_back(&node);
            // A text smaller than this is flying off to the top bar, not there to be read.
            constexpr float kReadable = 6;
            const bool isReadable = node.text.empty() || node.box.height >= kReadable;
            const bool isBarButton = dynamic_cast<const Button*>(node.node) && within(node.node, "bottomBar");
            if (isMark && isReadable && !node.box.empty() && !within(node.node, "spotlight") && whollyShown(node) &&
                !isUnderTheMapsBars(node))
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
        const bool isLanding =
            std::ranges::any_of(seen,
                                [&](const SeenNode& node) {
                                    return within(node.node, "panels/reward_stage") && within(node.node, "cells") &&
                                           !node.picture.empty();
                                }) &&
            std::ranges::none_of(seen, [&](const SeenNode& node) { return inA(node.node, "panels/ui_tc_libao_01"); });
        if (!isLanding) counters.clear();
        if (!holdsTheTarget) {
            marks.clear();  // a popup that opens over the step: the guide will leave with its spotlight
            counters.clear();
        }
        // The steps she cannot keep off what is read, on the shortest window, where she stands at the left or the
        // right edge: the recruiting page's banners reach down to the bar, and the arrow above 阵容 leaves her bubble
        // no band below the lowest banner's heading; on the rank-up page the two forms, the stats and the material
        // fill the height, and she stands over the top of the current form, or over the material and its count.
        constexpr float kShortWindow = 450;
        const bool isCrowded = (scene() == scene::kShop && tutorial::atAny({{4, 9}})) ||
                               (scene() == scene::kHeroRankUp && tutorial::atAny({{2, 4}, {2, 5}}));
        if (isCrowded && windowSize().height < kShortWindow) marks.clear();
        marks.insert(marks.end(), counters.begin(), counters.end());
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
