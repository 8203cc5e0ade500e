/*
 * Plays the reward screens as a user would, by taps and scrolling, and checks both what is drawn
 * and the exact query a claim sends. Most tests arrange player() first and then logIn(), open a
 * list from Home and claim in one of its rows. Replies can be scripted, edited or held back
 * through transport(), which shows whether a screen follows the reply or its own tables. The
 * tutorial tests share follow(), which walks from a given step and taps only where the spotlight
 * points.
 */
#include "engine/Button.h"
#include "screens/reward/Reward.h"
#include "support/Scenario.h"
#include "ui/Previews.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

class Rewards : public Scenario {
protected:
    // "claimed", "claimable" or "later".
    std::string stateOf(std::string_view rowTitle) {
        // The row is scrolled to before its button is looked up. The reference form of
        // dynamic_cast throws when the node is no Button, so a wrong node ends the test instead of
        // giving a false state.
        scrollTo(rowTitle);
        const auto& button = dynamic_cast<const Button&>(*find(rowTitle).node->parent()->findDescendant("lingqu"));
        // Visibility is asked first: a hidden button means "claimed" whether or not it is still
        // enabled.
        return !button.isVisible() ? "claimed" : button.isEnabled() ? "claimable" : "later";
    }

    // Taps wherever the tutorial points, and expects each to be the named control.
    void follow(tutorial::Step from, std::initializer_list<std::string_view> controls) {
        // The step is set while Settings is open, so that Home is entered anew with the step
        // already in place.
        open(scene::kSettings);
        tutorial::moveTo(from);
        open(scene::kHome);
        // Without a spotlight something else has to be confirmed first, and the walk starts after
        // that.
        if (!shows("spotlightHole")) tapThenSettle("sureBtn");
        for (const std::string_view control : controls) {
            waitFor("spotlightHole", 2);
            // The centre of the hole is tapped, not the control itself, so a misplaced spotlight
            // fails here. Several rows can hold a control of the same name, such as "lingqu", and
            // one of them under the hole is enough.
            const Vec2 hole = find("spotlightHole").box.centre();
            EXPECT_TRUE(std::ranges::any_of(findAll(control), [&](const SeenNode& seen) {
                return seen.node->hits(hole);
            })) << control;
            tapThenSettle(hole);
        }
    }
};

TEST_F(Rewards, SignsInOnceADay) {
    logIn();
    tapThenSettle("qiaodaojiangli");
    EXPECT_EQ(stateOf("签到第2天"), "claimed");
    EXPECT_EQ(stateOf("签到第4天"), "later");
    // Copied before the claim, because the label is compared with the old amount plus 30.
    const std::int64_t gold = player().gold;
    tapInRow("签到第3天", "lingqu");
    EXPECT_EQ(sent(endpoint::updateSignReward), "&rewardId=6003&key=16001");
    EXPECT_EQ(textOf("gold"), std::to_string(gold + 30));
    EXPECT_TRUE(tutorial::isDone("help10_1"));
    tapThenSettle("确认");
    EXPECT_EQ(stateOf("签到第3天"), "claimed");
    tapThenSettle("返回");
    EXPECT_FALSE(shows("qiandaojianglieffect"));

    // Row 4 was "later" above and can be claimed only after the date has changed. The visit to the
    // shop makes Home open again on the new day.
    clock().advanceSeconds(14 * kSecondsPerHour);  // just past midnight
    open(scene::kShop);
    open(scene::kHome);
    tapThenSettle("qiaodaojiangli");
    tapInRow("签到第4天", "lingqu");
    EXPECT_EQ(sent(endpoint::updateSignReward), "&rewardId=6004&key=16001");
    EXPECT_TRUE(shows("确认"));
}

TEST_F(Rewards, LevelAndLoginGiftsKeepTheirPlaceAndCheckTheirOwnBags) {
    player().level = 12;
    player().login.loginCount = 9;
    // No bags and at least 60 pieces of equipment block the login gift of day 9, while the level
    // gift further down still goes through.
    player().bags.clear();
    while (player().equipment.size() < 60) player().equipment.push_back({.id = player().newId(), .tid = 43201});
    logIn();
    tapThenSettle("denglulibao");
    EXPECT_EQ(stateOf("登录第1天"), "claimed");
    EXPECT_EQ(stateOf("登录第10天"), "later");
    tapInRow("登录第9天", "lingqu");
    // Backing out of the dialog must leave the gift unclaimed, so no request may have gone out.
    tapThenSettle("取消");
    EXPECT_TRUE(transport().requests(endpoint::updateLoginRewardUrl).empty());
    tapThenSettle("返回");

    tapThenSettle("dengjilibao");
    EXPECT_EQ(stateOf("第15级奖励"), "later");
    scrollTo("第12级奖励");
    // Remembered because claiming must not make the list jump: the row has to be at the same
    // height afterwards.
    const float rowY = find("第12级奖励").box.y;
    tapInRow("第12级奖励", "lingqu");
    EXPECT_EQ(sent(endpoint::updateLevelRewardUrl), "rewardId=2004&key=17001");
    tapThenSettle("确认");
    EXPECT_FLOAT_EQ(find("第12级奖励").box.y, rowY);
    EXPECT_EQ(stateOf("第12级奖励"), "claimed");
}

TEST_F(Rewards, ALoginGiftShowsWhatTheReplyGrants) {
    logIn();
    tapThenSettle("denglulibao");
    EXPECT_TRUE(showsPicture("Text_Award_01"));
    EXPECT_FALSE(shows("开服礼包")) << "the title is a picture, not a text";
    showKaifuReward(runningScene());
    EXPECT_EQ(findAll("fanhui").size(), 1);

    // The reply grants nothing, so no panel opens. The row stays claimable, which the second claim
    // below relies on.
    transport().answerData(endpoint::updateLoginRewardUrl, Json::object());
    tapInRow("登录第2天", "lingqu");
    EXPECT_EQ(sent(endpoint::updateLoginRewardUrl), "rewardId=1002&key=18001");
    EXPECT_FALSE(shows("确认"));

    // Here the server's own reply passes through with only its reward replaced. The panel must
    // then name the item from the reply.
    transport().editReply(endpoint::updateLoginRewardUrl,
                          [](Json& reply) { reply.member("data").set("reward", "90034*1"); });
    tapInRow("登录第2天", "lingqu");
    EXPECT_TRUE(shows("免战牌"));
    tapThenSettle("确认");
    EXPECT_EQ(stateOf("登录第2天"), "claimed");
}

TEST_F(Rewards, ClaimsPendingRewardsSinglyAndThenAll) {
    // A reward without a message gets the general title looked for below. It is the last in the
    // list and is drawn at the top, since y grows upwards.
    player().pendingRewards.back().message.clear();
    const auto newest = player().pendingRewards.back().id;
    logIn();
    tapThenSettle("huodongjiangli");
    EXPECT_GT(find("其他奖励奖励").box.y, find("比武奖励").box.y);
    EXPECT_TRUE(shows("20000"));
    EXPECT_TRUE(shows("2026-03-02"));
    tapInRow("其他奖励奖励", "lingqu");
    EXPECT_EQ(sent(endpoint::updateATempReward), "&tempId=" + std::to_string(newest) + "&key=2005");
    EXPECT_EQ(findAll("lingqu").size(), 2);

    // Holding the reply lets the test look at the screen between request and answer: the button
    // must be gone already, so that it can't be tapped twice.
    transport().hold(endpoint::updateAllTempRewards);
    tapThenSettle("一键领取");
    EXPECT_FALSE(shows("一键领取"));
    transport().release();
    wait(1.5);
    EXPECT_EQ(textOf("gold"), std::to_string(player().gold));
    // With nothing left to claim, the entry to this screen disappears too.
    EXPECT_FALSE(shows("huodongjiangli"));
}

TEST_F(Rewards, TheReadOnlyTablesOpenDetailsAndCloseBeside) {
    logIn();
    ContestRewardShow(runningScene());
    settle();
    EXPECT_GT(find("第一名").box.y, find("第二名").box.y);
    for (const char* count : {"100万", "500", "2000"}) EXPECT_TRUE(shows(count)) << count;
    scrollTo("第101-200名");
    EXPECT_GT(find("第51-100名").box.y, find("第101-200名").box.y);
    // A tap in the corner, beside the table, closes it.
    tap(Vec2{2, 2});
    EXPECT_FALSE(shows("第一名"));

    showDigReward(runningScene());
    settle();
    EXPECT_FALSE(shows("countText"));
    scrollTo("招募令");
    tapBeside("招募令", "checkInfoBtn");
    settle();
    EXPECT_TRUE(showsTextWith("广邀豪杰"));
}

TEST_F(Rewards, TheTutorialLeadsFromTheLevelGiftToAFreeDraw) {
    player().variableLevel.clear();
    logIn();
    // follow() checks the controls it is given but not where the spotlight goes next, so the step
    // and the new hole are checked separately.
    follow({4, 1}, {"dengjilibao", "lingqu", "sureBtn", "fanhui", "mainxitongbg", "zhaojiang3", "tuichu"});
    EXPECT_EQ(tutorial::current(), (tutorial::Step{4, 9}));
    EXPECT_TRUE(find("mainzhenrongbg").node->hits(find("spotlightHole").box.centre()));
    EXPECT_TRUE(tutorial::isDone("help4_1") && tutorial::isDone("help4_2"));

    follow({4, 1}, {"dengjilibao", "fanhui", "mainxitongbg"});  // the gift is gone now
}

TEST_F(Rewards, TheTutorialGoesOnWhenAGiftOpensNoPanel) {
    player().variableLevel.clear();
    logIn();
    // An empty reply opens no panel, so "sureBtn" drops out of the path and the spotlight must
    // move straight on to "fanhui".
    transport().answerData(endpoint::updateLevelRewardUrl, Json::object());
    follow({4, 1}, {"dengjilibao", "lingqu", "fanhui", "mainxitongbg"});
}

TEST_F(Rewards, TheTutorialLeadsFromSigningInThroughTheShop) {
    player().login.continuousCount = 1;
    logIn();
    follow({10, 1},
           {"qiaodaojiangli", "lingqu", "sureBtn", "fanhui", "mainxitongbg", "chongzhi", "goback", "libao", "iconbtn"});
    // Nine controls were tapped, taking step 1 to step 10.
    EXPECT_EQ(tutorial::current(), (tutorial::Step{10, 10}));
    EXPECT_TRUE(tutorial::isDone("help10_2"));

    follow({10, 1}, {"qiaodaojiangli", "fanhui", "mainxitongbg"});  // already signed in

    follow({13, 1}, {"mainxitongbg", "daoju", "buyBtn"});
    EXPECT_EQ(tutorial::current(), (tutorial::Step{-1, 4}));
    EXPECT_TRUE(tutorial::isDone("help13"));
    EXPECT_EQ(textOf("title"), "武力丹");
}

}  // namespace
}  // namespace vesk
