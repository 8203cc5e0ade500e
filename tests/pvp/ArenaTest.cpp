// The hub, the arena and the contest, by real taps.
#include "PvpScenario.h"
#include "data/PvpRules.h"
#include "engine/ScrollView.h"
#include "sandbox/World.h"

namespace vesk {
namespace {

using Hub = PvpScenario;
using Arena = PvpScenario;
using testing::IsEmpty;

// Most ranks stand in pairs on both sides of an edge. Between edges the reward falls evenly: from
// rank 6 to rank 100 it loses 72 money and 10 honour a rank, so 50328 - 94 * 72 = 43560 and 1990 -
// 94 * 10 = 1050.
TEST(ArenaRules, RewardsChangeAtTheEdgesOfTheirBands) {
    const std::pair<int, RankReward> cases[] = {
        {0, {19000, 20}},     {1, {72000, 3000}},   {5, {50400, 2000}},   {6, {50328, 1990}},   {100, {43560, 1050}},
        {101, {43484, 959}},  {500, {37100, 800}},  {501, {36990, 799}},  {1000, {32000, 600}}, {1001, {31996, 587}},
        {2000, {28000, 525}}, {2001, {27997, 339}}, {5000, {19000, 220}}, {5001, {19000, 20}}};
    for (const auto& [rank, reward] : cases) EXPECT_EQ(getMoneyAndHonour(rank), reward) << rank;
}

TEST_F(Hub, OpensOnlyTheModesOfThePlayersLevelAndIgnoresADrag) {
    player().level = 14;
    logIn();
    tapThenSettle("mainpvpbg");
    // Level 14 is short of the 28 that this mode asks for, so the tap brings a notice and the
    // scene stays.
    tapThenSettle("shilianta");
    EXPECT_TRUE(shows("试练塔28级开启"));
    drag({160, 340}, {160, 370});
    settle();
    EXPECT_EQ(scene(), scene::kPvp);

    tapThenSettle("mainshouyebg");
    // With the tutorial at this step, arriving in the hub marks its help as done, and until the
    // arena is tapped the other modes do not react. That tap also ends the tutorial.
    tutorial::moveTo({11, 2});
    tapThenSettle("mainpvpbg");
    EXPECT_TRUE(tutorial::isDone("help11"));
    tapThenSettle("duobao");
    EXPECT_EQ(scene(), scene::kPvp) << "the spotlight is on the arena";
    tapThenSettle("jingjichang");
    EXPECT_EQ(scene(), scene::kArena);
    EXPECT_TRUE(showsTextWith("打赢排在前面的人"));
    EXPECT_EQ(tutorial::current(), tutorial::kFinished);
}

TEST_F(Arena, AWinClimbsAndALossDoesNot) {
    logIn();
    open(scene::kArena);
    EXPECT_EQ(textOf("myrank"), "当前排名:18");
    // y grows upwards, so the better rank stands higher in the list.
    EXPECT_GT(find("排名:17").box.y, find("排名:18").box.y);

    tapBeside("排名:17", "tiaozhan");
    wait(0.5);
    EXPECT_EQ(sent(endpoint::updatePlayerRank), "rank=17&key=31002");
    watchBattle();
    EXPECT_EQ(textOf("otherNameText"), sandbox().world().view(sandbox::botId(16)).name);
    EXPECT_FALSE(shows("failedTextContent"));
    EXPECT_TRUE(confirmResult());
    EXPECT_TRUE(shows("你的排名上升至17\n 获得荣誉：20"));
    // The 20000 honour the player began with and the 20 for the win.
    EXPECT_EQ(textOf("myfame1"), "当前荣誉:20020");

    // Has the sandbox let the next fight be lost. The win moved the player to 17, so the opponent
    // to challenge is now the one at 18.
    decide(endpoint::updatePlayerRank, false);
    tapBeside("排名:18", "tiaozhan");
    wait(0.5);
    EXPECT_FALSE(playBattle());
    EXPECT_EQ(scene(), scene::kArena);
    EXPECT_TRUE(showsTextWith("你的排名不变！\n 获得荣誉："));
}

TEST_F(Arena, DrawsTroopRowsAndStartsNoBattleWithoutAReplay) {
    const auto ladder = [](int own) {
        // The id and the rank arrive as text here and as numbers in the next row, and both forms
        // must be read. The row does not show the name x that was sent, but one that the client
        // finds for this troop.
        const Json troop = Json::object({{"playerId", "90001"}, {"rank", "101"}, {"name", "x"}, {"team", ""}});
        const Json unknown = Json::object({{"playerId", 7}, {"rank", 99}, {"team", ""}});
        return Json::object({{"areanaRank", own}, {"areanaPlayers", Json::array({troop, unknown})}});
    };
    logIn();
    transport().answerData(endpoint::queryPlayers, ladder(1000));
    open(scene::kArena);
    // 43484 money and 959 honour are the reward for rank 101.
    EXPECT_TRUE(shows("浪里梭") && shows("43484") && shows("959"));
    EXPECT_EQ(findAll("tiaozhan").size(), 2u);

    // This reply has a ladder but no replay: the list is redrawn with the new rank of 1001 and no
    // battle starts.
    transport().answerData(endpoint::updatePlayerRank, ladder(1001).set("mag", 2));
    tapBeside("浪里梭", "tiaozhan");
    settle();
    EXPECT_EQ(sent(endpoint::updatePlayerRank), "rank=101&key=31002");
    EXPECT_EQ(textOf("myrank"), "当前排名:1001");

    // This reply brings only an energy of 1. The first tap below still sends its request and takes
    // that value over; the second is refused in the client, which is why the count of requests
    // stays at 2.
    transport().answerData(endpoint::updatePlayerRank, Json::object({{"cardPlayer", Json::object({{"energy2", 1}})}}));
    tapThenSettle("tiaozhan");
    EXPECT_EQ(scene(), scene::kArena);
    tapThenSettle("tiaozhan");
    EXPECT_TRUE(showsTextWith("您的武力不足"));
    EXPECT_EQ(timesSent(endpoint::updatePlayerRank), 2u);
}

TEST_F(Arena, StandsStillForTheHourAfterThePayout) {
    // Five seconds before the payout at 22:00, so that the countdown can be watched running out.
    setLocalTime(21, 59, 55);
    logIn();
    open(scene::kArena);
    waitFor("00:00:01");
    waitFor("奖励发放中");
    EXPECT_EQ(textOf("countdown"), "奖励发放中");
    tapBeside("排名:17", "tiaozhan");
    EXPECT_TRUE(shows("奖励发放中..."));
    EXPECT_EQ(timesSent(endpoint::updatePlayerRank), 0u);

    setLocalTime(22, 59, 58);
    tapThenSettle("paihang");
    EXPECT_TRUE(shows("排名:1") && shows("72000") && !shows("tiaozhan"));
    // The player's reward for rank 18, twelve ranks below 6: 50328 - 12 * 72 = 49464 money and
    // 1990 - 12 * 10 = 1870 honour.
    EXPECT_EQ(player().pendingRewards.back().reward, "98000*49464,99500*1870");
    waitUntil([&] { return textOf("timeto22") != "奖励发放中"; });
    // The hour has passed, and one second after 23:00 the next payout is 22:59:59 away.
    EXPECT_EQ(textOf("timeto22"), "22:59:59");
}

TEST_F(Arena, ExchangesHonourWithinTheLimits) {
    logIn();
    open(scene::kArena);
    tapThenSettle("duihuan");
    // Answers the first exchange with an envelope that has no data. The offer must then still be
    // open once, and the second attempt gets the sandbox's own answer.
    transport().answerEnvelope(endpoint::updateArenaReward, Json::object());
    const auto exchange = [&](std::string_view offer) {
        tapBeside(offer, "shiyong");
        settle();
    };
    exchange("荣誉:20000 共可兑换1次");
    EXPECT_FALSE(shows("sureBtn")) << "a reply without data is no success";

    exchange("荣誉:20000 共可兑换1次");
    EXPECT_EQ(sent(endpoint::updateArenaReward), "&id=12&key=31003");
    tapThenSettle("sureBtn");
    wait(2);
    EXPECT_EQ(textOf("myfame1"), "当前荣誉:0");
    // The player now has no honour either, yet the notice is about the count: that check comes
    // before the one on honour. Neither refusal sends a request.
    exchange("荣誉:20000 共可兑换0次");
    EXPECT_TRUE(shows("兑换次数不足 "));
    exchange("荣誉:4000 共可兑换1次");
    EXPECT_TRUE(shows("荣誉不足无法兑换"));
    EXPECT_EQ(timesSent(endpoint::updateArenaReward), 2u);
}

class Contest : public PvpScenario {
protected:
    // Opens the contest on a made-up reply in which the changes replace the defaults. It goes by
    // way of the hub so that a contest already on screen is built anew, and it sets the answer
    // before the contest asks for it.
    void openWith(std::initializer_list<Json::Member> changes) {
        const auto opponent = [](int id, int score) {
            return Json::object({{"id", id},
                                 {"playerName", "甲"},
                                 {"level", 40},
                                 {"guildName", "乙"},
                                 {"score", score},
                                 {"tid", 11001}});
        };
        Json data = Json::object({{"competePlayers", Json::array({opponent(5, 1800), opponent(6, 1799)})},
                                  {"time", clock().nowMs() - 30'000},
                                  {"rank", "9"},
                                  {"score", 1234},
                                  {"fightCount", 0},
                                  {"buyCount", 0},
                                  {"displayType", 0}});
        for (const auto& [name, value] : changes) data.set(name, value);
        open(scene::kPvp);
        transport().answerData(endpoint::getCompeteData, data);
        open(scene::kContest);
    }
};

TEST_F(Contest, AFightComesBackToItsTabAndTellsTheGainsOnce) {
    logIn();
    open(scene::kContest);
    tapThenSettle("shuaxinduishou");
    EXPECT_TRUE(shows("等待刷新时间"));
    tap("icon3");
    wait(0.5);
    EXPECT_THAT(sent(endpoint::updateCompeteData), testing::MatchesRegex("&id=20000[0-9]+"));
    EXPECT_TRUE(playBattle());
    EXPECT_TRUE(showsTextWith(" 获得威望:10"));
    EXPECT_EQ(textOf("cishu"), "19/20");

    // Turns the next fight into a loss that gains no score and 2 points, one given as a number and
    // the other as text.
    editData(endpoint::updateCompeteData, [](Json& data) {
        data.set("scoreAdd", 0).set("pointAdd", "2").member("replay").member("replay").set("win", 0);
    });
    tap("icon1");
    wait(0.5);
    EXPECT_FALSE(playBattle());
    EXPECT_TRUE(shows("获得积分:0 获得威望:2"));
    // Long enough for the refresh to be allowed again. The tap at the start of the test sent
    // nothing, so this is the only request, and the gains told before must not come up a second
    // time.
    wait(11);
    tapThenSettle("shuaxinduishou");
    EXPECT_EQ(timesSent(endpoint::refreshCompeteData), 1u);
    EXPECT_FALSE(showsTextWith("获得积分"));
    EXPECT_TRUE(shows("shuaxinTime"));
}

TEST_F(Contest, ChecksBeforeAFight) {
    logIn();
    openWith({{"fightCount", 20}, {"buyCount", 20}});
    // Scores of 1800 and 1799 stand on either side of the edge between the two descriptions.
    EXPECT_EQ(textOf("desc1"), "可获得 较高积分\nLv.40\n甲\n乙");
    EXPECT_EQ(textOf("desc2"), "可获得 一般积分\nLv.40\n甲\n乙");
    // The reply names only two opponents, so there is no third to tap.
    EXPECT_FALSE(shows("icon3"));
    tapThenSettle("icon1");
    EXPECT_TRUE(shows("挑战次数不足"));
    tapThenSettle("buycishu");
    EXPECT_TRUE(shows("今日购买比武次数已达上限"));

    openWith({{"displayType", 1}});
    tapThenSettle("icon1");
    EXPECT_TRUE(shows("badge1") && !shows("shuaxinduishou"));

    setLocalTime(23, 0, 0);
    openWith({{"displayType", 2}});
    tapThenSettle("icon1");
    EXPECT_TRUE(shows("23点-8点 无法进行比武"));
    // None of the three refusals above, for the count, the display type and the hour, sent a
    // request.
    EXPECT_EQ(timesSent(endpoint::updateCompeteData), 0u);

    // The tab is built five seconds before the closing hour and tapped five seconds after it.
    setLocalTime(22, 59, 55);
    openWith({});
    wait(10);
    tapThenSettle("icon2");
    EXPECT_EQ(sent(endpoint::updateCompeteData), "&id=6") << "the hour is the one at which the tab was built";
    EXPECT_EQ(textOf("jifen"), "1960") << "the server's refusal redraws the tab";
}

TEST_F(Contest, BuysFightsWithoutMergingTheReply) {
    player().gold = 30;
    logIn();
    openWith({{"buyCount", 16}});
    tapThenSettle("buycishu");
    // With 16 of 20 purchases used only 4 are left, so adding ten stops at 4, for 40 gold. One
    // step down makes 3 for 30, which is just what the player has.
    tapThenSettle("add10");
    EXPECT_EQ(textOf("money"), "40");
    tapThenSettle("sureBtn");
    EXPECT_TRUE(shows("金币不足，快去充值"));
    tapThenSettle("reduce");
    tapThenSettle("sureBtn");
    EXPECT_EQ(sent(endpoint::updateBuyCount), "&count=3");
    // 20 fights and the 3 bought.
    EXPECT_EQ(textOf("cishu"), "23/20");
    EXPECT_EQ(player().gold, 0);
    // The sandbox has taken the gold, but the client's own copy of the player keeps the old amount
    // after this reply.
    EXPECT_EQ(global().playerInfo.gold, 30);

    tapThenSettle("paihang");
    EXPECT_TRUE(shows("积分:\n2400"));
    EXPECT_EQ(textOf("ownScore"), "1960");
}

TEST_F(Contest, TakesRevengeAndExchangesPrestige) {
    // Ten short of the offer at 800; the revenge below brings exactly the 10 that are lacking.
    player().prestige = 790;
    logIn();
    open(scene::kContest);
    tapThenSettle("chouren");
    const std::string foe = sandbox().world().view(sandbox::botId(24)).name;
    tapBeside(foe, "fuchou");
    wait(0.5);
    EXPECT_EQ(sent(endpoint::updateRevengeData), fmt::format("&id={}", sandbox::botId(24)));
    EXPECT_TRUE(playBattle());
    EXPECT_TRUE(shows("获得积分:30 获得威望:10"));
    // The foe has left the list after the revenge, while the others keep their buttons.
    EXPECT_TRUE(shows("fuchou") && !shows(foe));
    EXPECT_EQ(global().playerInfo.money, player().money);

    tapThenSettle("duihuan");
    EXPECT_EQ(textOf("weiwang"), "威望：800");
    tapBeside("需要威望:800", "shiyong");
    settle();
    EXPECT_EQ(sent(endpoint::updateRewardData), "&id=8");
    tapThenSettle("sureBtn");
    wait(2);
    EXPECT_EQ(textOf("weiwang"), "威望：0");
    tapBeside("需要威望:600", "shiyong");
    EXPECT_TRUE(shows("威望不足"));
}

class ContestAtHeight : public AtHeight<Contest> {};

// Where the window has room for every foe in a taller row, the revenge list fills the window with them, their heroes
// larger, and each row's button still takes its revenge.
TEST_P(ContestAtHeight, TheRevengeListFillsATallWindow) {
    logIn();
    open(scene::kContest);
    tapThenSettle("chouren");
    const SeenNode list = find("list");
    const auto& rows = dynamic_cast<const TableView&>(*list.node);
    const std::size_t foes = findAll("fuchou").size();
    ASSERT_EQ(foes, 4);
    const float rowHeight = rows.contentLength() / static_cast<float>(foes);
    // Rows are taller than 100 at a height of 1386 and not at the three smaller ones.
    EXPECT_EQ(rowHeight > 100, GetParam() >= 1386) << rowHeight;
    if (GetParam() >= 1386) {
        EXPECT_GT(rows.contentLength(), 0.9f * list.box.height) << "half the window stands empty";
    }
    // Only when all the rows fit can each button be expected to be visible in full; a longer list
    // scrolls and may cut one.
    if (rows.contentLength() <= list.box.height) {
        EXPECT_THAT(cutInBox(list, {"fuchou"}), IsEmpty());
    }

    const std::string foe = sandbox().world().view(sandbox::botId(24)).name;
    tapBeside(foe, "fuchou");
    wait(0.5);
    EXPECT_EQ(sent(endpoint::updateRevengeData), fmt::format("&id={}", sandbox::botId(24)));
}

INSTANTIATE_TEST_SUITE_P(Heights, ContestAtHeight, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk
