/*
 * Plays through the activities screen by taps and checks the texts on show, the requests sent and
 * the player's gold. The tests shape `player()` or prepare a reply on the transport, open a page
 * by its number, then tap and move the clock. A prepared reply has to be in place before the tap
 * or page that asks for it.
 */
#include "support/Scenario.h"
#include "ui/Format.h"

namespace vesk {
namespace {

class Activities : public Scenario {
protected:
    void openPage(int activity) {
        // Logging in waits until the first page is opened, so a test can shape `player()`
        // beforehand, and later calls keep the same session.
        if (!global().hasPlayer()) logIn();
        global().activitiesIndex = activity;
        open(scene::kActivities);
    }

    Global& global() { return client().global; }

    void takeRewards() {
        tapThenSettle("确认");
        wait(3);
    }
};

TEST_F(Activities, TheStripSkipsUnknownEventsAndGatesTheMysteryShop) {
    player().level = 15;
    player().variableEver[1003] = 1;
    // The unknown id 999 and the bare number 7 add no button to the strip, while 203 adds one that
    // can be tapped below.
    transport().answerData(endpoint::queryActivities, *Json::parse(R"({"list":[{"id":"999"},{"id":"203"},7]})"));
    openPage(101);
    EXPECT_EQ(findAll("activityBtn").size(), 4);
    EXPECT_EQ(global().activitiesIndex, 0);

    tapThenSettle("activity104");
    EXPECT_TRUE(shows("瑶奁优品16级开启"));
    // The shop opens at level 16 and the player has 15, so the refused tap leaves the page that
    // was open before.
    EXPECT_TRUE(shows("goumai"));
    tapThenSettle("activity203");
    EXPECT_TRUE(shows("dig5"));
}

TEST_F(Activities, TheArrowsPageTheStripAndShowOnlyWhereMoreIconsWait) {
    transport().answerData(endpoint::queryActivities,
                           *Json::parse(R"({"list":[{"id":"201"},{"id":"202"},{"id":"203"}]})"));
    openPage(102);
    EXPECT_FALSE(shows("prevBtn"));
    EXPECT_FALSE(shows("activity203"));

    tapThenSettle("nextBtn");
    EXPECT_TRUE(shows("activity203"));
    EXPECT_FALSE(shows("nextBtn"));
    EXPECT_TRUE(shows("goumai")) << "paging chooses nothing";

    tapThenSettle("prevBtn");
    EXPECT_FALSE(shows("prevBtn"));
    EXPECT_TRUE(shows("nextBtn"));
}

TEST_F(Activities, TheFirstRechargeAndTheGrowPlanPayOnce) {
    player().variableEver.clear();
    player().variableGrowPlan.clear();
    openPage(101);
    tapThenSettle("lingqujiangli");
    takeRewards();
    EXPECT_EQ(textOf("lingqujiangli"), "已领取");

    // Read after the first recharge has paid, so that the sum below covers the grow plan alone:
    // 1000 spent and 300 received.
    const std::int64_t gold = global().playerInfo.gold;
    tapThenSettle("activity102");
    EXPECT_FALSE(find("lingqu").enabled);
    tapThenSettle("goumai");
    EXPECT_TRUE(shows("成功购买成长计划"));
    tapBeside("到25级可领取 300金币", "lingqu");
    settle();
    EXPECT_EQ(sent(endpoint::updateGrowPlan), "rewardId=3025");
    EXPECT_EQ(global().playerInfo.gold, gold - 1000 + 300);
    EXPECT_TRUE(shows("已领取"));
}

TEST_F(Activities, EachMealIsServedInItsHoursAndAgainTheNextDay) {
    openPage(103);
    EXPECT_FALSE(shows("chickenPic"));
    // The advances add up to 2 and then 8 hours after the start. The page stays open throughout,
    // so it has to notice the new hours by itself within the 1.1 seconds.
    for (const auto& [hoursLater, span] : {std::pair{2, "span=10001"}, {6, "span=10002"}}) {
        clock().advanceSeconds(hoursLater * kSecondsPerHour);
        wait(1.1);
        tapThenSettle("eatChicken");
        EXPECT_EQ(sent(endpoint::eatChicken), span);
        EXPECT_TRUE(shows("恭喜你获得50点体力"));
        wait(3);
        EXPECT_FALSE(find("eatChicken").enabled);
    }

    // 8 + 18 = 26 hours after the start is a full day after the first meal, so that meal is on
    // offer again.
    clock().advanceSeconds(18 * kSecondsPerHour);
    open(scene::kHome);
    openPage(103);
    EXPECT_TRUE(shows("chickenPic"));
    // Two more hours pass with the page still open. The meal's time is over by then, so the tap
    // sends nothing and the count stays at the two earlier requests.
    clock().advanceSeconds(2 * kSecondsPerHour);
    tapThenSettle("eatChicken");
    EXPECT_EQ(transport().requests(endpoint::eatChicken).size(), 2);
}

TEST_F(Activities, ARebateOffersNothingBeforeItsTotalIsKnown) {
    player().goldSpent = 200;
    // A reply without data leaves the total unknown, so the page shows 0 although the player has
    // spent 200. Going to another tab and back brings the real total.
    transport().answerEnvelope(endpoint::getConsumeRewardData, Json::object());
    openPage(201);
    EXPECT_TRUE(shows("(0/200)"));

    tapThenSettle("activity102");
    tapThenSettle("activity201");
    EXPECT_EQ(textOf("timeTTF"), "2026-03-02至2026-03-08");
    tapBeside("(200/200)", "lingqu");
    settle();
    EXPECT_EQ(sent(endpoint::updateConsumeRewardData), "id=1");
    EXPECT_TRUE(showsPicture("Text_Congratulation_01"));
}

TEST_F(Activities, TheMysteryShopSellsOnceRefreshesAndRestocksAtTheEvenHour) {
    player().shopPoint = 99999;
    // Leaves 20 seconds until the shop restocks, which the wait of 22 seconds below runs past.
    clock().advanceSeconds(2 * kSecondsPerHour - 20);
    openPage(104);
    EXPECT_TRUE(showsPicture("97000")) << "积分 looks as the pawn pays it out";
    EXPECT_FALSE(showsPicture("theme/mark_soul"));
    tapThenSettle("buyBtn");
    EXPECT_TRUE(shows("兑换次数:0次"));
    const int tokens = std::stoi(textOf("shuaxinCount"));
    tapThenSettle("refreshBtn");
    EXPECT_FALSE(shows("兑换次数:0次"));
    EXPECT_EQ(std::stoi(textOf("shuaxinCount")), tokens - 1);

    // With the reply held back, the countdown can be seen resting at zero before the new goods
    // arrive.
    transport().hold(endpoint::getMysteryShop);
    wait(22);
    EXPECT_EQ(textOf("shuaxinLeftTimeCount"), "00:00:00");
    transport().editReply(endpoint::getMysteryShop, [](Json& reply) {
        reply.member("data").set("goods", Json::array({Json::object({{"id", 1}, {"goodId", 9999}})}));
    });
    wait(1);
    transport().release();
    wait(0.1);
    // A new period of two hours has begun a few seconds ago, so any time from 01:59:50 to 01:59:59
    // will do.
    EXPECT_THAT(textOf("shuaxinLeftTimeCount"), testing::StartsWith("01:59:5"));
    EXPECT_FALSE(find("buyBtn").enabled);
}

TEST_F(Activities, DigsAreFreeThenPaidAndEndWithTheEvent) {
    player().vip = 0;
    openPage(203);
    EXPECT_EQ(textOf("freeTTF"), "免费 1次");
    // The same button serves both digs: the first uses up the free one and the second is paid for.
    for (const char* button : {"dig1", "dig1"}) {
        tapThenSettle(button);
        takeRewards();
    }
    EXPECT_EQ(sent(endpoint::updateDigFree), "count=1");
    EXPECT_EQ(textOf("digTTF"), "999");

    // The page shows 1000 less `digCount`, so 995 brings it close to the end and the next `dig5`
    // is refused.
    transport().editReply(endpoint::updateDig, [](Json& reply) { reply.member("data").set("digCount", "995"); });
    tapThenSettle("dig5");
    takeRewards();
    EXPECT_EQ(sent(endpoint::updateDig), "count=5");
    tapThenSettle("dig5");
    EXPECT_TRUE(shows("挖宝次数不足"));

    clock().advanceSeconds(7 * kSecondsPerDay);
    wait(1);
    tapThenSettle("dig1");
    // Two different texts are meant: the first stands where the time left was, the second answers
    // the tap.
    EXPECT_TRUE(shows("活动已结束") && shows("活动已经结束"));
}

TEST_F(Activities, EachDigReplySaysAllThatThePageShows) {
    player().vip = 0;
    openPage(203);
    // 183601 seconds are 51 hours and one second, and that second is gone at the first tick. The
    // reply carries its times in milliseconds, while `getFormatDate` takes seconds.
    const std::int64_t now = clock().nowMs() / 1000, begin = now - 2 * kSecondsPerDay, end = now + 183601;
    transport().answerData(endpoint::updateDigFree, Json::object({{"beginTime", begin * 1000},
                                                                  {"endTime", end * 1000},
                                                                  {"freeCount", "1"},
                                                                  {"digCount", "40"},
                                                                  {"message", ""}}));
    tap("dig1");
    // A few frames are enough for the reply. Settling first would let the countdown run on past
    // the expected text.
    frames(3);
    EXPECT_EQ(textOf("timeTTF"), "51:00:00") << "the first tick comes with the reply";
    settle();
    EXPECT_EQ(sent(endpoint::updateDigFree), "count=1");
    EXPECT_FALSE(shows("确认")) << "an empty message opens no reward panel";
    EXPECT_EQ(textOf("digTTF"), "960");
    EXPECT_EQ(textOf("timettf1"), getFormatDate(begin) + "至" + getFormatDate(end));
    // `freeCount` counts the free digs already used: 1 brings up the paid button, and the 0 in the
    // next reply offers a free dig again.
    EXPECT_TRUE(shows("glodNode") && !shows("freeNode"));

    transport().answerData(endpoint::updateDig, Json::object({{"freeCount", 0}, {"digCount", 41}}));
    tapThenSettle("dig1");
    EXPECT_EQ(sent(endpoint::updateDig), "count=1");
    EXPECT_EQ(textOf("digTTF"), "959");
    EXPECT_EQ(textOf("freeTTF"), "免费 1次");
    EXPECT_TRUE(shows("活动已结束")) << "a reply without an end has no time left";
    tapThenSettle("dig1");
    EXPECT_TRUE(shows("活动已经结束"));
    // The last tap found a free dig on offer but an event that was over, so no second request went
    // out.
    EXPECT_EQ(transport().requests(endpoint::updateDigFree).size(), 1u);
}

}  // namespace
}  // namespace vesk
