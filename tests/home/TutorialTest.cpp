// The tutorial's spotlight, the start of its chapters, the popups of new features, and story dialogues.
#include "ui/Tutorial.h"

#include "data/Tables.h"
#include "engine/Layout.h"
#include "sandbox/Rules.h"
#include "support/Scenario.h"
#include "ui/DialogManager.h"

namespace vesk {
namespace {

using tutorial::Step;

// The login in the constructor puts each test on the home screen with the tutorial's state ready
// to be moved.
class Tutorial : public Scenario {
protected:
    Tutorial() { logIn(); }

    // The cast throws when the node is not a button, which fails the test at the right place. The
    // reference belongs to the running scene, so it must be looked up again after a scene change.
    Button& button(std::string_view name) { return dynamic_cast<Button&>(*find(name).node); }
    // Gives the spotlight a moment to appear or move, then compares centres to within one point. A
    // hole over a different control therefore counts as no spotlight on this one.
    bool spotlights(std::string_view name) {
        wait(0.1);
        return shows("spotlightHole") && (find("spotlightHole").box.centre() - find(name).box.centre()).length() < 1;
    }
    // The step is set while settings is open, because home looks at it on entry and would
    // otherwise start from the old one.
    void comeHomeAt(Step step) {
        open(scene::kSettings);
        tutorial::moveTo(step);
        open(scene::kHome);
    }
};

TEST_F(Tutorial, OnlyTheLastSpotlitControlTakesTouches) {
    Button& mail = button("youjian");
    highLight(runningScene(), mail);
    ASSERT_TRUE(spotlights("youjian"));
    highLight(runningScene(), button("shangcheng"));
    ASSERT_TRUE(spotlights("shangcheng"));
    // Moving the spotlight has to give the first button its ordinary priority back, or it would go
    // on taking touches ahead of the rest.
    EXPECT_EQ(mail.touchPriority(), kMenuPriority);
    EXPECT_FALSE(shows("words")) << "this step has no row";

    tap("youjian");
    // The long wait makes sure that the touch was swallowed and not merely slow to take effect.
    wait(5);
    EXPECT_EQ(scene(), scene::kHome);
    tap("shangcheng");
    wait(0.1);
    EXPECT_EQ(scene(), scene::kSettings);
    EXPECT_FALSE(shows("spotlightHole"));
}

TEST_F(Tutorial, AnAreaReportsItsFirstTouchOnce) {
    int touches = 0;
    highLightArea(runningScene(), Rect{100, 200, 50, 50}, [&] { ++touches; });
    wait(0.1);
    // The area spans 100 to 150 across, so 90 lies just outside it and 125 in its middle. The
    // second touch inside must not report again.
    tap(Vec2{90, 225});
    EXPECT_EQ(touches, 0);
    tap(Vec2{125, 225});
    tap(Vec2{125, 225});
    EXPECT_EQ(touches, 1);

    tutorial::moveTo({11, 3});
    showHelpNpcOnly(runningScene(), [&] { ++touches; });
    waitFor("words");
    // Without a spotlit control any touch moves on. This one lands on a button, which must not
    // open its screen.
    tap("shangcheng");
    wait(0.1);
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(scene(), scene::kHome);
    EXPECT_FALSE(shows("words"));
}

TEST_F(Tutorial, ASpotlightNeverLocksTheGame) {
    // A disabled button cannot be tapped, so a spotlight on it would leave the player stuck. The
    // hole has to go while the button is disabled, return when it is enabled, and go for good when
    // the button is removed.
    button("youjian").setEnabled(false);
    highLight(runningScene(), button("youjian"));
    EXPECT_FALSE(spotlights("youjian"));
    button("youjian").setEnabled(true);
    EXPECT_TRUE(spotlights("youjian"));
    button("youjian").removeFromParent();
    wait(0.1);
    EXPECT_FALSE(shows("spotlightHole"));

    global().playerInfo.setLevel(1);  // so that the button refuses
    highLight(runningScene(), button("jingmai"));
    ASSERT_TRUE(spotlights("jingmai"));
    tap("jingmai");
    // The refused tap leads to no other screen, so the spotlight would wait forever. After these
    // seconds the other buttons must work again.
    wait(3.5);
    tap("shangcheng");
    wait(0.1);
    EXPECT_EQ(scene(), scene::kSettings);
}

TEST_F(Tutorial, TheHomeScreenOpensItsChapters) {
    struct Case {
        Step step;
        std::string title, button;
        // The first step of a chapter moves on to 2 as soon as its spotlight is up. A chapter
        // taken up again in the middle, such as 4/6, stays where it is.
        int stepAfter;
    };
    const Case cases[] = {
        {{1, 1}, "阵容", "mainzhenrongbg", 2},  {{2, 1}, "镖师进阶", "yingxiong", 2},
        {{4, 1}, "等级礼包", "dengjilibao", 2}, {{4, 6}, "", "mainxitongbg", 6},
        {{4, 9}, "", "mainzhenrongbg", 9},      {{7, 1}, "装备强化", "mainzhenrongbg", 2},
        {{8, 1}, "夺宝", "mainpvpbg", 2},       {{9, 1}, "", "mainzhenrongbg", 2},
        {{10, 1}, "签到", "qiaodaojiangli", 2}, {{10, 6}, "", "mainxitongbg", 6},
        {{11, 1}, "擂台", "mainpvpbg", 2},      {{12, 1}, "精英副本", "mainfubenbg", 2},
        {{13, 1}, "", "mainxitongbg", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step.chapter << "/" << c.step.step);
        comeHomeAt(c.step);
        if (!c.title.empty()) {
            // This button lies under the popup: if the touch got through, the title would be gone
            // with the home screen.
            tap("shangcheng");
            EXPECT_EQ(textOf("helpTitle"), "【" + c.title + "】");
            tap("确定");
        }
        ASSERT_TRUE(spotlights(c.button));
        EXPECT_EQ(tutorial::current(), (Step{c.step.chapter, c.stepAfter}));
        waitFor("bubble");
        // The bubble must not cover the very button it asks the player to tap.
        EXPECT_TRUE(find("bubble").box.intersection(find(c.button).box).empty());
    }
    EXPECT_THAT(textOf("words"), testing::HasSubstr("去“商城”看看")) << "the words are of the step before the advance";
}

TEST_F(Tutorial, AWonFightStartsTheChapterThatIsDue) {
    struct Case {
        int level, exp;
        Step after;
        bool goesHome;
        Step before = {};
        const char* done = nullptr;
    };
    // Several rows stand on both sides of a limit: at level 12, 119 experience still starts
    // chapter 9 and 120 no longer does, while at levels 3 and 9 a single point is already too
    // much. The last fields set what came before: an unfinished 7/9 gives way to chapter 8, 13/3
    // carries on, and a chapter marked done is not started again.
    const Case cases[] = {
        {2, 0, {1, 1}, true, {1, 1}},
        {3, 0, {2, 1}, true},
        {3, 1, {}, false},
        {4, 0, {3, 1}, false},
        {5, 0, {4, 1}, true},
        {9, 0, {7, 1}, true},
        {9, 1, {}, false},
        {10, 0, {8, 1}, true, {7, 9}},
        {11, 109, {13, 1}, true},
        {11, 0, {13, 3}, false, {13, 3}},
        {12, 119, {9, 1}, true},
        {12, 120, {}, false},
        {12, 0, {}, false, {}, "help9"},
        {13, 129, {10, 1}, true},
        {14, 139, {11, 1}, true},
        {15, 149, {12, 1}, true},
        {15, 0, {}, false, {}, "help12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", experience " << c.exp);
        // Starting away from home makes a real move to it distinguishable from staying put.
        open(scene::kSettings);
        global().playerInfo.setLevel(c.level);
        global().playerInfo.exp = c.exp;
        tutorial::moveTo(c.before);
        if (c.done) tutorial::markDone(c.done);

        EXPECT_EQ(checkHelp(tables()["gameLevels_config"].at(10100)), c.goesHome);
        EXPECT_EQ(currentSceneName() == scene::kHome, c.goesHome);
        // The home screen takes the first step of a chapter without a title at once.
        const bool isAdvanced = c.goesHome && (c.after.chapter == 9 || c.after.chapter == 13);
        // The flag adds one as a number, so {9, 1} in the table is expected as {9, 2} here.
        EXPECT_EQ(tutorial::current(), (Step{c.after.chapter, c.after.step + isAdvanced}));
        frames(2);
    }
}

TEST_F(Tutorial, TheFirstClearOfTheFifthStageLeadsToTheBossOnce) {
    const ConfigRow& stage = tables()["gameLevels_config"].at(10104);
    global().battleLevelId = 10104;
    global().levelInfos.allStars = {{stage.integer("worldId"), stage.integer("levelId"), 1}};
    const auto stepAfterFight = [&](bool isFirstAttack) {
        global().recordIsFirstAttack = isFirstAttack;
        // Clears the result of the previous call, so the step returned comes from this fight
        // alone.
        tutorial::finish();
        EXPECT_FALSE(checkHelp(stage));
        return tutorial::current();
    };
    EXPECT_EQ(stepAfterFight(false), tutorial::kFinished);
    EXPECT_EQ(stepAfterFight(true), (Step{5, 1}));
    // Although it is marked as a first attack again, the chapter has had its turn and must not
    // start twice.
    EXPECT_EQ(stepAfterFight(true), tutorial::kFinished);
}

TEST_F(Tutorial, ANewFeatureIsAnnouncedAtExactlyItsLevel) {
    struct Case {
        int level;
        std::string title;
        std::string_view scene;
    };
    for (const Case& c :
         {Case{16, "瑶奁优品", scene::kActivities}, Case{22, "经脉", scene::kMeridian}, Case{26, "附魔", scene::kEquip},
          Case{28, "试练塔", scene::kTower}, Case{30, "比武", scene::kContest}, Case{34, "精炼", scene::kBag}}) {
        // One level past the mark comes first, while this feature has not been announced yet, so
        // the silence cannot be due to an earlier popup.
        global().playerInfo.setLevel(c.level + 1);
        shownewOpen(runningScene());
        settle();
        EXPECT_FALSE(shows("helpTitle"));

        global().playerInfo.setLevel(c.level);
        shownewOpen(runningScene());
        settle();
        EXPECT_TRUE(shows(c.title + "开启了！！"));
        tapThenSettle("确定");
        EXPECT_EQ(scene(), c.scene);
        open(scene::kHome);
    }
}

// The parameter is the window's height in pixels.
class GuideSettling : public AtHeight<> {};

// After a strengthening, its gains rise over the screen and fade: the guide waits for them, and is drawn where she
// stays.
TEST_P(GuideSettling, SheIsFirstDrawnWhereSheStays) {
    constexpr Tid kRare = 11002, kThug = 15001;
    const sandbox::Id hero = sandbox::addHero(player(), kRare).id;
    // These three are the material that the automatic choice can put in.
    for (int i = 0; i < 3; ++i) sandbox::addHero(player(), kThug);
    logIn();
    global().strengthRoleId = hero;
    tutorial::moveTo({4, 14});
    open(scene::kHeroLevelUp);
    tapThenSettle("autoAdd_1");
    ASSERT_EQ(tutorial::current(), (Step{4, 16}));
    // There is no settling here, because the frames right after this tap are the ones under test.
    tap("strengthBtn_1");

    // Where she stands and how large she is, apart from her entrance, when she slides in.
    const auto guide = [this]() -> std::optional<Rect> {
        for (const SeenNode& node : nodes()) {
            if (node.node->name() == "tutorial/ui_Novices") return node.box;
        }
        return std::nullopt;
    };
    std::optional<Rect> first;
    // Allows five seconds at 60 frames each and stops at the first frame that shows her. Asking
    // for 4/17 keeps a guide of the previous step from being taken for the new one.
    for (int frame = 0; frame < 5 * 60 && !first; ++frame) {
        frames(1);
        if (tutorial::current() == Step{4, 17}) first = guide();
    }
    ASSERT_TRUE(first) << "she never came";
    // She has to come while the message can still be seen, so waiting for the gains must not last
    // until everything is gone.
    EXPECT_TRUE(showsTextWith("强化成功")) << "she came after the gains";
    for (int frame = 0; frame < 3 * 60; ++frame) {
        frames(1);
        const std::optional<Rect> now = guide();
        // The boxes are compared exactly for three seconds, so even a slight late shift in place
        // or size fails, at the first frame where it happens.
        ASSERT_TRUE(now && *now == *first)
            << "she moved " << frame << " frames after she was first drawn, from (" << first->x << ", " << first->y
            << ", " << first->width << ") to (" << (now ? now->x : -1) << ", " << (now ? now->y : -1) << ", "
            << (now ? now->width : -1) << ") at " << windowSize().height;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, GuideSettling, testing::Values(854, 960, 1136, 1386));

// The rows of talk 25 are out of order on purpose: they must play by id, as 8, 9, 10. Talk 26 is
// one that plays once, and talk 27 names a role that does not exist.
constexpr std::string_view kTalks =
    "id\ttalkid\tleft\tright\tspeaker\tcontent\n"
    "10\t25\t主角\t沈岳亭\t旁人\t三\n"
    "8\t25\t主角\t桂花婶\t桂花婶\t小英雄，小英雄！\n"
    "9\t25\t主角\t桂花婶\t主角\t二\n"
    "11\t26\t主角\t桂花婶\t主角\t只说一次\n"
    "12\t27\t无此人\t桂花婶\t无此人\t照说不误\n";

// Drives the game directly so that it can replace the dialogue table with the one above and keep
// the other shipped tables. The destructor makes each test fail if errors were logged along the
// way.
class Story : public testing::Test, public Driver {
protected:
    Story() : Driver({.settings = asVeteran(), .tables = shippedTablesOnce()->with({{"dialogs_config", kTalks}})}) {
        logIn();
    }
    ~Story() override { EXPECT_THAT(errors(), testing::IsEmpty()); }

    static DriveSettings asVeteran() {
        DriveSettings settings;
        settings.user = "veteran";
        return settings;
    }

    // The callback counts how often a talk reports its end, which is how the tests tell a finished
    // talk from a replaced one.
    void tell(std::int64_t talkId) {
        showDialog(runningScene(), talkId, [this] { ++ended_; });
        settle();
    }
    // Over a button, which must not get the touch.
    void next() { tap("shangcheng"); }

    int ended_ = 0;
};

TEST_F(Story, ATalkShowsALineATapAndLightsItsSpeaker) {
    const std::string& name = global().playerInfo.name;
    tell(25);
    // Both mentions of 小英雄 in the line are replaced by the player's name, not just the first.
    EXPECT_EQ(textOf("contentText"), name + "，" + name + "！");
    EXPECT_EQ(textOf("rightRoleTipsText"), "桂花婶");
    EXPECT_FALSE(shows("leftRoleTipsText"));
    next();
    EXPECT_EQ(textOf("leftRoleTipsText"), name);
    EXPECT_FALSE(shows("rightRoleTipsText"));
    next();
    EXPECT_EQ(textOf("rightRoleTipsText"), "沈岳亭");
    EXPECT_FALSE(showsPicture("hero_12101"));
    // The third line is on screen but not yet dismissed; the end is reported by the tap after it.
    EXPECT_EQ(ended_, 0);
    next();
    wait(0.1);
    EXPECT_EQ(ended_, 1);
    EXPECT_EQ(scene(), scene::kHome);

    tell(25);
    EXPECT_TRUE(shows("contentText")) << "the early talks play every time";
}

TEST_F(Story, ALaterTalkPlaysOnceAndMayBeStartedByTheOneBefore) {
    tell(25);
    // Replaces talk 25 before its first tap and starts it again from the end of 26, so a new talk
    // has to be able to open while the old one is closing.
    showDialog(runningScene(), 26, [] { showDialog(runningScene(), 25); });
    settle();
    EXPECT_EQ(textOf("contentText"), "只说一次");
    next();
    settle();
    for (int line = 0; line < 3; ++line) {
        ASSERT_TRUE(shows("contentText"));
        next();
    }
    EXPECT_EQ(ended_, 0) << "the replaced talk reports nothing";

    restart();
    logIn();
    tell(26);
    EXPECT_FALSE(shows("contentText"));
    // Talk 26 is remembered across the restart and shows nothing, yet it must still report its
    // end, or whoever waits for it would never go on.
    EXPECT_EQ(ended_, 1);
}

TEST_F(Story, FaultsInTheTableAreReportedAndTheGameGoesOn) {
    tell(99);
    EXPECT_TRUE(shows("dialog.xml里面没有 99 的对话"));
    // A missing talk counts as ended straight away, even with its message still open.
    EXPECT_EQ(ended_, 1);
    tap("确认");

    tell(27);
    EXPECT_TRUE(shows("对话左边角色无此人在roles_config里面没有找到"));
    tap("取消");
    // The unknown role costs no more than a message: once that is dismissed, the line can be read
    // and ends normally.
    EXPECT_EQ(textOf("contentText"), "照说不误");
    next();
    EXPECT_EQ(ended_, 2);
}

}  // namespace
}  // namespace vesk
