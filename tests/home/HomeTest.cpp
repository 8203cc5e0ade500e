// The home screen with its glows and rewards, the announcement board, the settings and stargazing.
#include "engine/Layout.h"
#include "engine/ScrollView.h"
#include "net/Services.h"
#include "platform/SdlRenderer.h"
#include "screens/activities/Activities.h"
#include "screens/home/Home.h"
#include "screens/home/HomeRules.h"
#include "support/Scenario.h"
#include "ui/NoticeBoard.h"
#include "ui/PurchaseChecks.h"

namespace vesk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kBoard = "home/ui_tc_start", kRewardPanel = "panels/reward_stage";

// Tests log in themselves instead of in a constructor, because several of them first change
// player() or the clock, and the home screen has to be entered with that state in place.
class Home : public Scenario {
protected:
    void merge(std::string_view data) { setGlobalData(Json::parse(data).value()); }

    // Leaves home and enters it again, so that whatever the screen decides on entry is decided
    // anew. Tests call this after changing global state that an already open home screen would not
    // pick up by itself.
    void comeBack() {
        open(scene::kSettings);
        open(scene::kHome);
    }

    // Looks for the dot picture among the nodes on screen and accepts it only inside the button's
    // own subtree, so a dot on a neighbouring button does not count. The button itself has to be
    // on screen, since find() is dereferenced first.
    bool hasRedDot(std::string_view button) {
        const Node& owner = *find(button).node;
        return std::ranges::any_of(nodes(), [&owner](const SeenNode& seen) {
            return seen.picture == "Btn_Activity_Point" && seen.node->isInside(owner);
        });
    }

    // Joins the texts of all seen nodes below one slot in the order nodes() gives them, so a slot
    // with the number 3 and a separate label 匹配 reads "3匹配". The slot must exist in the running
    // scene even when it shows no text.
    std::string signAt(const std::string& slot) {
        std::string shown;
        const Node& holder = *runningScene().findDescendant(slot);
        for (const SeenNode& seen : nodes()) {
            if (seen.node->isInside(holder)) shown += seen.text;
        }
        return shown;
    }
};

TEST_F(Home, ButtonsLeadToTheirScreens) {
    const std::pair<const char*, const char*> doors[] = {
        {"huodong", "activitiesScene"}, {"shangcheng", "SettingScene"}, {"haoyou", "FriendScene"},
        {"youjian", "MailScene"},       {"jingmai", "FateScene"},       {"dangpu", "ResolveScene"},
        {"yingxiong", "HeroScene"},     {"zhuangbei", "EquipScene"},
    };
    logIn();
    EXPECT_EQ(sounds().music, "main");
    for (const auto& [button, destination] : doors) {
        tapThenSettle(button);
        EXPECT_EQ(scene(), destination);
        open(scene::kHome);
    }
    // Each arrival at home asks once: the login makes one request and each of the eight returns in
    // the loop another, nine in all.
    EXPECT_THAT(transport().requests(endpoint::queryTempRewards), SizeIs(std::size(doors) + 1));
}

TEST_F(Home, LockedFeaturesNameTheirLevel) {
    struct Case {
        const char* button;
        int level;
        const char* toast;
        bool clicks;
    };
    logIn();
    // Each level is one short of what the toast names: 12 for 13, 19 for 20 and 21 for 22. A check
    // that is off by one would open the feature here.
    for (const Case& c : {Case{"qiaodaojiangli", 12, "签到13级开启", false}, Case{"gonghui", 19, "帮派20级开启", true},
                          Case{"jingmai", 21, "经脉22级开启", true}}) {
        global().playerInfo.setLevel(c.level);
        sounds().played.clear();
        // Drops what the login and earlier cases requested, so that the empty list below proves
        // that the refusal happens on the device without asking the server.
        transport().forgetRequests();
        tapThenSettle(c.button);
        EXPECT_TRUE(shows(c.toast)) << c.toast;
        // The flag is compared as a number: true demands exactly one click sound, false demands
        // none.
        EXPECT_EQ(std::ranges::count(sounds().played, "button_01"), c.clicks) << c.button;
        EXPECT_THAT(transport().urls(), IsEmpty());
        EXPECT_EQ(scene(), scene::kHome);
    }
}

TEST_F(Home, OnlineRewardCountsDownAndIsClaimed) {
    player().login.onlineCount = 1;
    // The reward after the first claim takes two minutes, so a start 90 seconds ago leaves the 30
    // seconds expected below.
    player().login.onlineTime = clock().nowMs() - 90'000;
    logIn();
    EXPECT_EQ(textOf("zaixianjiangliTTF"), "00:00:30");
    tap("zaixianjiangli");
    // At exactly 30 seconds the countdown reads zero, yet the reward is not offered. It takes one
    // more second for the label and the glow to change. The early tap before this wait must not
    // have sent a claim either.
    wait(30);
    EXPECT_EQ(textOf("zaixianjiangliTTF"), "00:00:00");
    EXPECT_FALSE(shows("zaixianeffect"));
    EXPECT_THAT(transport().requests(endpoint::updateOnlineReward), IsEmpty());

    wait(1);
    EXPECT_EQ(textOf("zaixianjiangliTTF"), "点击领取");
    EXPECT_TRUE(shows("zaixianeffect"));
    tap("zaixianjiangli");
    wait(1);
    EXPECT_THAT(sent(endpoint::updateOnlineReward), testing::EndsWith("key=2006"));
    ASSERT_TRUE(shows(kRewardPanel));
    // The claim starts the next countdown at once, now five minutes long, which is why the second
    // tap below is refused with a toast.
    EXPECT_EQ(textOf("zaixianjiangliTTF"), "00:05:00");
    EXPECT_EQ(textOf("money"), std::to_string(player().money));
    EXPECT_EQ(textOf("gold"), std::to_string(player().gold));

    tap("sureBtn");
    tap("zaixianjiangli");
    waitFor("领取时间还没到");
}

TEST_F(Home, OnlineRewardShowsOnlyWhatWasGrantedAndEndsAfterTheSeventh) {
    // Six rewards are already taken, so the next is the last. A start time of 0 lies so far back
    // that no waiting is needed.
    player().login.onlineCount = 6;
    player().login.onlineTime = 0;
    logIn();
    // This answer repeats the present login data and carries no reward. No panel may open for it,
    // and as the count stays at six the reward can still be claimed with the next tap.
    transport().answerData(endpoint::updateOnlineReward, Json::object({{"loginInfo", global().loginInfo}}));
    tapThenSettle("zaixianjiangli");
    EXPECT_FALSE(shows(kRewardPanel));
    EXPECT_EQ(textOf("zaixianjiangliTTF"), "领取在线奖励");

    tapThenSettle("zaixianjiangli");
    EXPECT_TRUE(shows(kRewardPanel));
    EXPECT_FALSE(shows("zaixianjiangli"));
    // The button must stay away on a fresh visit too, not just be hidden by the claim that used it
    // up.
    comeBack();
    EXPECT_FALSE(shows("zaixianjiangli"));
}

TEST_F(Home, PendingRewardsShowOnlyOnceThisVisitsReplyHasCome) {
    logIn();
    EXPECT_THAT(sent(endpoint::queryTempRewards), testing::EndsWith("key=2005"));
    EXPECT_TRUE(shows("huodongjiangli"));

    // With the reply held back, the screen must not fall back on what the previous visit learned.
    // The button returns only after release() lets the reply through.
    transport().hold(endpoint::queryTempRewards);
    comeBack();
    EXPECT_FALSE(shows("huodongjiangli"));
    transport().release();
    wait(0.1);
    EXPECT_TRUE(shows("huodongjiangli"));

    transport().answerData(endpoint::queryTempRewards, Json::object());
    comeBack();
    EXPECT_FALSE(shows("huodongjiangli"));
    EXPECT_FALSE(shows("huodongjianglieffect"));
}

TEST_F(Home, GiftsGlowWhileOneCanBeClaimed) {
    player().level = 5;
    player().variableLevel.clear();
    // Both login gifts up to day two are recorded as taken and no level gift is, so at level 5
    // with two logins only the level gift glows. Signing in is still locked at this level.
    player().variableLogin = {{1001, 1}, {1002, 1}};
    logIn();
    merge(R"({"loginInfo": {"loginCount": 2, "signTime": 0}})");
    comeBack();
    EXPECT_TRUE(shows("dengjilibaoeffect"));
    EXPECT_FALSE(shows("kaifulibaoeffect"));
    EXPECT_FALSE(shows("qiandaojianglieffect"));

    // The numbers arrive as strings here and must count like the plain ones above. A third login
    // makes a new gift due, while the record for 2001 puts out the level glow.
    merge(R"({"loginInfo": {"loginCount": "3"}, "variableLevel": [{"id": "2001", "count": 1}]})");
    comeBack();
    EXPECT_FALSE(shows("dengjilibaoeffect"));
    EXPECT_TRUE(shows("kaifulibaoeffect"));

    // The day is the device's: it is 10:00 there, and a day in UTC began two hours ago.
    global().playerInfo.setLevel(13);
    // The manual clock starts at 10:00 local time, so ten hours earlier is the device's midnight.
    // A sign-in at that very millisecond belongs to today and blocks another; one millisecond
    // earlier it belongs to yesterday and the button glows.
    const std::int64_t midnightMs = ManualClock::kDefaultStartMs - 10 * kSecondsPerHour * 1000;
    global().loginInfo.set("signTime", midnightMs);
    EXPECT_FALSE(canSignIn(global(), clock(), getServerTime()));
    global().loginInfo.set("signTime", midnightMs - 1);
    comeBack();
    EXPECT_TRUE(shows("qiandaojianglieffect"));
}

TEST_F(Home, ActivitiesGlowForAMealAndForTheFirstRechargeGift) {
    clock().advanceSeconds(4 * kSecondsPerHour - 5);  // 13:59:55
    player().pay = 0;
    player().variableEver.clear();
    logIn();
    // Carries the clock past 14:00. The glow was lit on entry, while a meal was still waiting, and
    // it outlasts the meal until the screen is entered again.
    wait(10);
    EXPECT_TRUE(shows("huodongeffect"));
    EXPECT_EQ(global().activitiesIndex, 103);
    comeBack();
    EXPECT_FALSE(shows("huodongeffect"));

    // The payment changes while home is open, and the glow must follow within a second without a
    // new visit. The index then points at another activity, 101 instead of 103.
    global().playerInfo.pay = 6;
    wait(1);
    EXPECT_TRUE(shows("huodongeffect"));
    EXPECT_EQ(global().activitiesIndex, 101);

    merge(R"({"variableEver": [{"id": "1003", "count": 1}]})");
    EXPECT_TRUE(checkFirstReward());
    global().variableDailyInfo.dailyData = {10001};
    std::vector<int> mealHours;
    // Takes one reading in each hour of a whole day, starting shortly after 14:00. With 10001 in
    // the daily data, the hours before 14:00 must be missing from the list, which leaves 18 and
    // 19.
    for (int hoursLater = 0; hoursLater < 24; ++hoursLater) {
        if (isMealWaiting()) mealHours.push_back(clock().localTime(getServerTime()).hour);
        clock().advanceSeconds(kSecondsPerHour);
    }
    EXPECT_THAT(mealHours, ElementsAre(18, 19));
}

TEST_F(Home, ComposablePiecesGetARedDotUntilTheNextVisit) {
    player().stacks.clear();
    logIn();
    EXPECT_FALSE(hasRedDot("yingxiong"));

    const auto holdPieces = [](int amount) {
        global().cardRolePieces.setPiecesInfo(
            Json::array({Json::object({{"id", 1}, {"tid", 31001}, {"amount", amount}})}));
    };
    constexpr int needed = 30;  // pieces of 晏无更 to a hero
    // The full 30 pieces are held for just a second and then drop to 29. The dot must stay
    // nevertheless, because it marks that a set became whole during this visit, not that one is
    // whole now.
    holdPieces(needed);
    wait(1);
    holdPieces(needed - 1);
    wait(1);
    EXPECT_TRUE(hasRedDot("yingxiong"));
    EXPECT_FALSE(hasRedDot("zhuangbei"));
    open(scene::kSettings);
    // Leaving home keeps the flag; entering it again is what clears both the flag and the dot.
    EXPECT_TRUE(global().checkInfo.rolespricesFlag);

    open(scene::kHome);
    EXPECT_FALSE(hasRedDot("yingxiong"));
    EXPECT_FALSE(global().checkInfo.rolespricesFlag);
}

TEST_F(Home, GoldIsEnoughAtExactlyThePrice) {
    logIn();
    // The price equal to the player's gold passes without a toast, and a single coin more is
    // refused with one.
    EXPECT_TRUE(checkGold(player().gold, runningScene()));
    settle();
    EXPECT_FALSE(shows("金币不足"));
    EXPECT_FALSE(checkGold(player().gold + 1, runningScene()));
    waitFor("金币不足");
}

TEST_F(Home, AnnouncementsOpenOnceARunAndNeverDuringAChapter) {
    logIn();
    comeBack();
    EXPECT_FALSE(shows(kBoard));

    // Makes the board due again. The visit at help step 3 must hold it back without using it up,
    // since it still has to open on the next visit, at step 0.
    global().hasShowNotify = false;
    global().helpStep = 3;
    comeBack();
    EXPECT_FALSE(shows(kBoard));
    global().helpStep = 0;
    comeBack();
    EXPECT_TRUE(shows("【镖局开张】"));
    EXPECT_TRUE(showsPicture("Text_Bulletin_01"));

    // With no announcements to list, the settings button must not open an empty board.
    global().Notice = {};
    open(scene::kSettings);
    tapThenSettle("chakangonggao");
    EXPECT_FALSE(shows(kBoard));
}

// Under the board the settings screen stands still but for the marquee: no frame draws more than its strip again.
TEST_F(Home, UnderTheBoardOnSettingsEachFrameDrawsOnlyTheMarqueeAgain) {
    logIn();
    open(scene::kSettings);
    tapThenSettle("chakangonggao");
    ASSERT_TRUE(shows(kBoard));
    // The strip is measured in points but the renderer counts pixels. The scale applies to both
    // sides, so the area takes it twice: at a scale of 2, a strip of 100 by 20 points covers 8000
    // pixels.
    const float pixelsPerPoint = renderer().outputSize().width / windowSize().width;
    const Rect strip = runningScene().findDescendant("notice")->worldBox();
    const double stripPixels = strip.width * strip.height * pixelsPerPoint * pixelsPerPoint;

    director().draw();  // whole, and then over the kept frame
    long long shownInAll = 0;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        // The counter runs on from frame to frame, so the cost of one draw is the difference
        // around it.
        const long long before = renderer().counts().pixelsShown;
        director().draw();
        const long long shown = renderer().counts().pixelsShown - before;
        EXPECT_LE(shown, stripPixels) << "frame " << frame;
        shownInAll += shown;
    }
    EXPECT_GT(shownInAll, 0) << "the marquee runs";
}

TEST_F(Home, TheBoardScrollsUnderADragAndClosesUnderATap) {
    logIn();
    // The 24 line breaks make the first announcement so tall that the title of the second starts
    // outside the visible part of the board.
    showNotice(runningScene(), {{"长", "文" + std::string(24, '\n') + "末"}, {"短", "文"}});
    settle();
    EXPECT_TRUE(showsPicture("Text_Bulletin_02"));
    EXPECT_TRUE(shows("【长】"));
    EXPECT_FALSE(shows("【短】"));

    const Vec2 centre = windowSize().centre();
    // The drag crosses the middle of the board, where the later tap lands. It has to scroll and
    // leave the board open, while a tap at the same place closes it.
    drag(centre - Vec2{0, 100}, centre + Vec2{0, 100});
    settle();
    EXPECT_TRUE(shows("【短】"));
    tap(centre);
    EXPECT_FALSE(shows(kBoard));
}

TEST_F(Home, SwitchesSilenceTheGameAndLastBeyondARestart) {
    logIn();
    open(scene::kSettings);
    EXPECT_EQ(textOf("playerid"), std::to_string(player().id));
    sounds().played.clear();
    tap("beijingyinyueOpen");
    tap("yinxiaoOpen");
    // Both switches click, even the one that turns the effects off: its click comes before the
    // silence.
    EXPECT_THAT(sounds().played, ElementsAre("button_01", "button_01"));
    EXPECT_EQ(sounds().music, "");
    EXPECT_EQ(preferences().get("musicStatus"), "1");
    EXPECT_EQ(preferences().get("soundStatus"), "1");

    // The switches are read back from the stored preferences, so after the restart the effects
    // button must already appear in its off state.
    restart();
    sounds().played.clear();
    logIn();
    open(scene::kSettings);
    EXPECT_FALSE(shows("yinxiaoOpen"));
    tap("yinxiaoClose");
    // The effects are still off at the moment of this tap, so turning them on makes no click. The
    // music switch after it is heard again.
    EXPECT_THAT(sounds().played, IsEmpty());
    tap("beijingyinyueClose");
    EXPECT_THAT(sounds().played, Contains("button_01"));
    EXPECT_EQ(sounds().music, "main");
    EXPECT_EQ(preferences().get("musicStatus"), "");
}

TEST_F(Home, LoggingOutAsksFirstAndWaitsForTheChannel) {
    logIn();
    open(scene::kSettings);
    // The channel leaves the command unanswered, so the test decides when the logout is confirmed
    // and can look at the time in between.
    channel().ignore("sdkLoginOut");
    for (const char* answer : {"取消", "确认"}) {
        // On the second pass this proves that 取消 sent nothing to the channel. The command after 确认
        // is counted below the loop.
        EXPECT_THAT(channel().commands("sdkLoginOut"), IsEmpty());
        scrollTo("tuichu");
        tapThenSettle("tuichu");
        EXPECT_TRUE(shows("是否退出账号"));
        tap(answer);
    }
    wait(0.3);
    EXPECT_THAT(channel().commands("sdkLoginOut"), SizeIs(1));
    EXPECT_EQ(scene(), scene::kSettings);
    // Only this answer from the channel moves the game to the login screen; until then it stays on
    // the settings.
    native(sdkEvent::kLoggedOut);
    settle();
    EXPECT_EQ(scene(), scene::kTapToLogin);
}

TEST_F(Home, StargazingShowsWhichSignsMatch) {
    logIn();
    // Strings and numbers are mixed on purpose and must match each other. The held 3 meets an open
    // need, while nothing asks for 4. Of the two needs, 3 is still waiting and 9 is already met.
    transport().answerData(endpoint::updateConstellation, *Json::parse(R"({"haveItems": ["3", 4, 9],
        "needItems": [{"type": 3, "satisfied": 0}, {"type": "9", "satisfied": "1"}]})"));
    tapThenSettle("guanxing");
    EXPECT_THAT(sent(endpoint::updateConstellation), testing::EndsWith("key=2004"));
    EXPECT_EQ(signAt("constell_down_1"), "3匹配");
    EXPECT_EQ(signAt("constell_down_2"), "4未匹配");
    EXPECT_EQ(signAt("constell_down_4"), "");
    EXPECT_EQ(signAt("constell_up_1"), "3待配");
    EXPECT_EQ(signAt("constell_up_2"), "9已配上");

    tapThenSettle("mainshouyebg");
    tapThenSettle("guanxing");
    EXPECT_THAT(findAll("sign"), SizeIs(9));
}

// No stack of the veteran's pieces is whole, so both screens open on their lists, and growing leads back there.
TEST_F(Home, TheVeteranFindsHeroesAndEquipmentOnTheirListsAfterGrowingToo) {
    const struct {
        const char* door;
        const char* listTab;
        const char* grow;
        std::string_view growthScene;
    } cases[] = {{"yingxiong", "biaoshi", "shengji", scene::kHeroLevelUp},
                 {"yingxiong", "biaoshi", "jinjie", scene::kHeroRankUp},
                 {"zhuangbei", "zhuangbei", "qianghua", scene::kEquipStrengthen}};
    logIn();
    for (const auto& each : cases) {
        open(scene::kHome);
        tapThenSettle(each.door);
        // A disabled tab is the one currently open, so this checks that the list is showing.
        EXPECT_FALSE(find(each.listTab).enabled) << each.door;
        // Every entry of the list may have such a button, so the name alone is not enough: the
        // last one found is tapped at its own touch point.
        tapThenSettle(findAll(each.grow).back().touchPoint);
        ASSERT_EQ(scene(), each.growthScene) << each.grow;
        tapThenSettle("backBtn");
        EXPECT_FALSE(find(each.listTab).enabled) << each.grow;
    }
}

}  // namespace
}  // namespace vesk
