/*
 * Plays the hero draws of the shop from the tap to the opened card. Some tests let the simulated
 * server choose the heroes, and others script its reply to fix which cards appear. As the cards
 * are dealt and turned over time, the tests wait between taps and count requests, cards and sounds
 * to see that early or repeated taps have no effect. The last tests check the layout at several
 * screen heights and the order of dealing.
 */
#include "engine/TouchDispatcher.h"
#include "screens/shop/Recruiting.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Recruit : public Scenario {
protected:
    void openShop() {
        logIn();
        open(scene::kShop);
    }

    // The wait covers the animation, after which the card can be read and the next button takes
    // taps.
    void draw(std::string_view button) {
        tap(button);
        wait(2.5);
    }

    // Scripts the heroes of a reply: `roles` is one tid or several joined by semicolons, and
    // `must5` is the count towards the guaranteed hero.
    void nextRoles(std::string_view path, Json roles, int must5 = 4) {
        transport().answerData(path,
                               Json::object({{"roles", roles}, {"recruitData", Json::object({{"must5", must5}})}}));
    }

    void dealTen(const char* roles) {
        nextRoles(endpoint::recruit10, roles);
        tapThenSettle("zhaojiang2");
        draw("ten");
    }

    // Counts since the start of the test, so a later check includes the sounds of earlier draws.
    std::ptrdiff_t timesPlayed(std::string_view name) { return std::ranges::count(sounds().played, name); }
};

TEST_F(Recruit, DrawsForFreeOnceADayAndOtherwiseForGold) {
    // Exactly the price of one paid draw, so the second one must fail for want of gold.
    player().gold = 80;
    const std::size_t heroes = player().heroes.size();
    openShop();
    EXPECT_TRUE(shows("node3free"));
    EXPECT_FALSE(showsPicture("Btn_StoreSelectionBg_03_01"));

    draw("zhaojiang3");
    EXPECT_EQ(sent(endpoint::recruit2Free), "&key=5003");
    EXPECT_THAT(textOf("time2"), testing::MatchesRegex("23:59:5.  后免费"));
    // The picture appears only while a draw costs gold and the player has enough: not when it is
    // free, and not at 0 gold.
    EXPECT_TRUE(showsPicture("Btn_StoreSelectionBg_03_01"));
    EXPECT_EQ(textOf("needmoney"), "80");
    EXPECT_EQ(textOf("roleName"), RoleInfo(global(), player().heroes.back().tid).getName());

    draw("继续招募");
    EXPECT_EQ(sent(endpoint::recruit2), "&key=5004");
    EXPECT_EQ(findAll("roleName").size(), 1);
    EXPECT_EQ(textOf("gold"), "0");
    EXPECT_FALSE(showsPicture("Btn_StoreSelectionBg_03_01"));
    tap("继续招募");
    EXPECT_TRUE(shows("金币不够"));
    tap("关 闭");

    // The draw is free as soon as the countdown reads zero, and the server agrees.
    clock().setMs(player().recruit.lastFreeTime2 + (kSecondsPerDay - 4) * 1000);
    waitFor("00:00:00  后免费");
    draw("zhaojiang3");
    EXPECT_EQ(transport().requests(endpoint::recruit2Free).size(), 2);
    // Two free draws and one paid; the refused one added nothing.
    EXPECT_EQ(player().heroes.size(), heroes + 3);
}

TEST_F(Recruit, SpendsTokensAndShowsWhatTheServerNames) {
    player().stacks[90031] = 1;
    openShop();
    nextRoles(endpoint::recruit1, 12201);
    tap("zhaojiang1");
    wait(2.5);
    EXPECT_EQ(textOf("roleName"), "阿栓");
    // One sound for each of the hero's three stars.
    EXPECT_EQ(timesPlayed("zhaojiangxingji"), 3);

    nextRoles(endpoint::recruit1, "77");
    draw("继续招募");
    EXPECT_EQ(textOf("roleName"), "错误武将");
    // An unknown tid gets a placeholder name and no stars, so the total stays at 3.
    EXPECT_EQ(timesPlayed("zhaojiangxingji"), 3);

    draw("继续招募");
    // The scripted replies took nothing from the player, so the single token lasts until this
    // third draw.
    EXPECT_EQ(textOf("yongyou"), "当前拥有 0");
    EXPECT_EQ(textOf("zhaomuling"), "当前拥有 0");
    tap("继续招募");
    EXPECT_TRUE(shows("道具不够"));
    EXPECT_EQ(transport().requests(endpoint::recruit1).size(), 3);
}

TEST_F(Recruit, CountsDownToTheGuaranteedHero) {
    // With `must5` at 1 one ordinary draw is left. The free draw uses it up, the paid one after it
    // must bring five stars, and the count then starts again at 9.
    player().recruit = {.must5 = 1, .recruitCount3 = 1};
    openShop();
    draw("zhaojiang2");
    EXPECT_EQ(textOf("money1"), "免费");
    EXPECT_EQ(textOf("must5"), "1");
    draw("one");
    EXPECT_EQ(sent(endpoint::recruit3Free), "&key=5003");
    EXPECT_EQ(textOf("mustcount"), "下次必出 ");
    tap("关 闭");

    draw("zhaojiang2");
    EXPECT_EQ(textOf("money1"), "280");
    EXPECT_EQ(textOf("mb3"), "下次必出");
    draw("one");
    EXPECT_EQ(sent(endpoint::recruit3), "&key=5003");
    EXPECT_EQ(RoleInfo(global(), player().heroes.back().tid).getStar(), 5);
    EXPECT_EQ(textOf("mustcount"), "继续招募 9次 必出");
}

TEST_F(Recruit, AFullHeroBagStopsTheNextDraw) {
    while (player().heroes.size() < 100) player().heroes.push_back({.id = player().newId(), .tid = 12201});
    player().bags.clear();
    openShop();
    draw("zhaojiang1");
    draw("继续招募");
    // The first draw still goes through; the second is stopped by the client before any request is
    // sent.
    EXPECT_EQ(transport().requests(endpoint::recruit1).size(), 1);
    draw("确认");
    EXPECT_EQ(scene(), scene::kHero);
}

TEST_F(Recruit, DealsTenAndTakesOneTapWhileItWaits) {
    // Enough for two deals of ten at 2680 each; the 2679 left over are one short of a third.
    player().gold = 2 * 2680 + 2679;
    openShop();
    draw("zhaojiang2");
    tap("ten");
    wait(1);
    EXPECT_EQ(sent(endpoint::recruit10), "&key=5005");
    // The reply is in but the cards are still being dealt, so a tap on one must not open it.
    tap("cardBtn");
    EXPECT_FALSE(shows("xmbtnsNode"));
    wait(1.5);
    EXPECT_EQ(findAll("back").size(), 10);
    EXPECT_EQ(timesPlayed("danchoukapai"), 10);

    tap("继续招募");
    wait(2);
    EXPECT_EQ(findAll("roleName").size(), 10);
    // The first tap has turned the cards and is waiting to draw again. Neither a second tap nor
    // closing may add a request or cancel the one to come.
    tap("继续招募");
    tap("关 闭");
    EXPECT_EQ(transport().requests(endpoint::recruit10).size(), 1);
    wait(6);
    EXPECT_EQ(transport().requests(endpoint::recruit10).size(), 2);
    EXPECT_EQ(sent(endpoint::recruit10), "&key=5006");

    tap("继续招募");
    EXPECT_TRUE(shows("金币不够"));
    // Without the gold for another deal the cards stay face down.
    EXPECT_EQ(findAll("back").size(), 10);
    tap("关 闭");
    wait(2.3);
    EXPECT_TRUE(shows("有奖分享"));
    wait(0.3);
    EXPECT_FALSE(shows("cardBtn"));
    EXPECT_THAT(sounds().played, Not(Contains("boy_down")));
}

TEST_F(Recruit, DealsWhatFitsAndLetsARareCardAnnounceItself) {
    openShop();
    // The unknown 999 and the unreadable x are dropped, which leaves one card.
    dealTen("999;11001;x");
    ASSERT_EQ(findAll("cardBtn").size(), 1);

    const Vec2 card = find("cardBtn").touchPoint;
    director().touches().down(card);
    EXPECT_TRUE(shows("glow"));
    // Letting go away from the card ends its glow without opening it.
    director().touches().up({1, 1});
    EXPECT_FALSE(shows("glow"));

    draw("cardBtn");
    EXPECT_EQ(textOf("roleName"), "晏无更");
    EXPECT_TRUE(shows("glow"));
    EXPECT_EQ(timesPlayed("boy_down"), 1);
    // No card is left face down, so there is nothing more to open at once.
    EXPECT_FALSE(shows("一键开启"));
    tap("关 闭");
    EXPECT_FALSE(shows("cardBtn"));

    // Eleven heroes are named, but only ten cards are dealt.
    dealTen("12201;12201;12201;12201;12201;12201;12201;12201;12201;12201;12201");
    draw("一键开启");
    EXPECT_EQ(findAll("阿栓").size(), 10);
    EXPECT_FALSE(shows("glow"));
}

class RecruitAtHeight : public AtHeight<Recruit> {};

// On the gold offers' banners the price, the countdown and the free mark keep off the heroes' faces and off the draw
// buttons, whether the draws are free or not. A face lies in the upper half of its picture, in the middle two fifths
// across.
TEST_P(RecruitAtHeight, PricesAndCountdownsKeepOffTheHeroesFaces) {
    // Looks through the node itself and its parents up to the root for the name.
    const auto inside = [](const SeenNode& seen, std::string_view group) {
        for (const Node* up = seen.node; up != nullptr; up = up->parent()) {
            if (up->name() == group) return true;
        }
        return false;
    };
    openShop();
    for (const bool free : {true, false}) {
        // Zero puts the last free draw far in the past, so the next is free; the present time
        // starts a full countdown. Changing tabs then fills the page anew.
        global().recruitInfo.lastFreeTime2 = global().recruitInfo.lastFreeTime3 = free ? 0 : clock().nowMs();
        tapThenSettle({"daoju", "jiuguan"});
        // `marks` points into this list, so it must live as long as they are used.
        const auto seen = nodes();
        std::vector<std::pair<std::string, Rect>> keepOff;
        std::vector<const SeenNode*> marks;
        for (const SeenNode& node : seen) {
            const Rect box = node.box;
            if (node.picture.starts_with("hero_") && inside(node, "shop/ui_p5_01")) {
                // The y axis points up. For a picture 100 wide and 200 high at the origin, the
                // face starts at (30, 100) and measures 40 by 100.
                keepOff.emplace_back(node.picture + "'s face",
                                     Rect{box.x + box.width * 0.3f, box.centre().y, box.width * 0.4f, box.height / 2});
            }
            if (node.node->name().starts_with("zhaojiang")) keepOff.emplace_back(node.node->name(), box);
            for (const char* group : {"node2money", "node3money", "node2free", "node3free"}) {
                if (inside(node, group) && !box.empty()) marks.push_back(&node);
            }
        }
        // The counts guard the loops below: if a name changed and nothing was found, they would
        // pass without comparing anything.
        ASSERT_EQ(keepOff.size(), 9u);
        ASSERT_EQ(marks.size(), free ? 2u : 8u) << describe(seen);
        for (const SeenNode* mark : marks) {
            for (const auto& [what, box] : keepOff) {
                EXPECT_TRUE(mark->box.intersection(box).empty())
                    << mark->node->name() << " \"" << mark->text << mark->picture << "\" on " << what
                    << (free ? " (free)" : " (paid)");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, RecruitAtHeight, testing::Values(854, 960, 1136, 1386));

TEST(DealingOrder, MovesARunFromTheCutToTheFront) {
    const std::vector<Tid> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_THAT(shop::dealingOrder(ten, 3), ElementsAre(3, 1, 2, 4, 5, 6, 7, 8, 9, 10));
    // The cut counts from 1. At 5 the run 5, 6, 7 comes to the front, and the cards from 1 to 4
    // follow in their old order.
    EXPECT_THAT(shop::dealingOrder(ten, 5), ElementsAre(5, 6, 7, 1, 2, 3, 4, 8, 9, 10));
    EXPECT_THAT(shop::dealingOrder(ten, 10), ElementsAre(10, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    // An empty hand stays empty, although the cut lies past its end.
    EXPECT_THAT(shop::dealingOrder({}, 3), ElementsAre());
}

}  // namespace
}  // namespace vesk
