/*
 * Tests what the bars show and where their buttons lead, and then how the marquee picks, colours
 * and moves its lines. Most tests merge members into the player or global data, cause a redraw or
 * a new screen, and read the nodes back by holder name and child tag. The marquee tests mostly
 * call the notice manager's `update` themselves and so run through many lines without waiting for
 * frames.
 */
#include "Stage.h"
#include "base/Text.h"
#include "ui/Bars.h"
#include "ui/NoticeManager.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bars : public Stage {
protected:
    // The digits are a child with tag 1 in the named holder. The cast is to a reference, so a
    // child of another type throws and does not pass as an empty text.
    std::string digitsIn(std::string_view holder) {
        return dynamic_cast<DigitLabel&>(*screen->node(holder).childByTag(1)).text();
    }
    float percentIn(std::string_view holder) {
        return dynamic_cast<ProgressBar&>(*screen->node(holder).childByTag(1)).percent();
    }
    bool isMarked(std::string_view button) { return driver.find(button).picture == "Btn_BgHome_P"; }
    bool hasDotOnNewScreen(std::string_view button) {
        // The button is looked up after the new screen is built, since `screen` then refers to
        // that one.
        newScreen();
        return screen->node(button).childByTag(1001) != nullptr;
    }
};

TEST_F(Bars, ARedrawShowsTheMergedPlayerButKeepsTheFightValue) {
    mergePlayer(Json::object({{"forcePoint", 3400}, {"gold", 75}, {"energy1", 180}, {"energy2", 5}}));
    hooks().refreshTopBar();
    driver.wait(0.2);
    EXPECT_EQ(driver.textOf("name"), "林小镖");
    EXPECT_EQ(driver.textOf("gold"), "75");
    // The text may exceed the limit while the bar stops at full: 180 of 150 is 100 percent.
    EXPECT_EQ(driver.textOf("energy1ttf"), "180/150");
    EXPECT_EQ(driver.textOf("energy2ttf"), "5/20");
    EXPECT_EQ(percentIn("energy1parent"), 100);
    EXPECT_EQ(percentIn("energy2parent"), 25);
    EXPECT_EQ(percentIn("expparent"), 25);
    EXPECT_EQ(digitsIn("vipParent"), "2");
    // The redraw has read the new gold but leaves 1200 here. Only the new screen below takes up
    // 3400.
    EXPECT_EQ(digitsIn("fightValueParent"), "1200");
    newScreen();
    EXPECT_EQ(digitsIn("fightValueParent"), "3400");

    // This scene builds no bars, so `TopInit` must leave the earlier screen's label at 75 although
    // the player now has 1.
    switchScene("barless", {});
    mergePlayer(Json::object({{"gold", 1}}));
    TopInit();
    EXPECT_EQ(screen->label("gold").text(), "75");
}

TEST_F(Bars, EachButtonLeadsToItsSceneAndIsMarkedThere) {
    EXPECT_TRUE(isMarked("mainshouyebg"));
    global().isCheckPlayer = true;
    // The start screen's own button comes last, so each button is still unmarked when its turn
    // comes.
    const std::pair<const char*, const char*> roads[] = {
        {"mainzhenrongbg", "campScene"}, {"mainfubenbg", "mapSelectScene"}, {"mainpvpbg", "PvpScene"},
        {"mainbeibaobg", "BagScene"},    {"mainxitongbg", "ShopScene"},     {"mainshouyebg", "mainMenuScene"}};
    for (const auto& [button, scene] : roads) {
        // Set again for each road, to show that every one of these switches clears it.
        global().mapViewOffset = -40;
        EXPECT_FALSE(isMarked(button));
        driver.tapThenSettle(button);
        EXPECT_EQ(driver.scene(), scene);
        EXPECT_TRUE(isMarked(button));
        EXPECT_FALSE(global().mapViewOffset);
    }
    EXPECT_FALSE(global().isCheckPlayer);
    EXPECT_EQ(driver.sounds().music, "main");
}

TEST_F(Bars, ARefusedSwitchStillCounts) {
    // One level below the 5 that the notice asks for. The switch is refused, yet the next screen
    // marks the button.
    mergePlayer(Json::object({{"level", 4}}));
    driver.tapThenSettle("mainxitongbg");
    EXPECT_TRUE(driver.shows("商店5级开启"));
    newScreen();
    EXPECT_TRUE(isMarked("mainxitongbg"));

    driver.tapThenSettle("mainfubenbg");
    int calls = 0;
    // The bar now has a callback, and a tap on the button of the scene already chosen runs it
    // once.
    BottomInit(*screen, [&calls] { ++calls; });
    driver.tapThenSettle("mainfubenbg");
    EXPECT_EQ(calls, 1);
}

TEST_F(Bars, RedDotsFollowSideFightsAndFreeDraws) {
    mergePlayer(Json::object({{"level", 14}}));
    EXPECT_FALSE(hasDotOnNewScreen("mainfubenbg"));
    mergePlayer(Json::object({{"level", 15}}));
    EXPECT_TRUE(hasDotOnNewScreen("mainfubenbg"));

    constexpr std::int64_t kDay = 86400;
    // Ages are in seconds, the stored times in milliseconds. A draw is due only once its age
    // exceeds one day for the first and two days for the second: exactly 86400 gives no dot, 86401
    // does.
    for (const auto& [age2, age3, due] :
         {std::tuple{kDay, 2 * kDay, false}, {kDay + 1, 0, true}, {0, 2 * kDay + 1, true}}) {
        const std::int64_t now = getServerTime();
        const Json draws =
            Json::object({{"lastFreeTime2", (now - age2) * 1000}, {"lastFreeTime3", (now - age3) * 1000}});
        setGlobalData(Json::object({{"recruitData", draws}}));
        EXPECT_EQ(hasDotOnNewScreen("mainxitongbg"), due) << age2 << " " << age3;
    }
}

class Marquee : public Stage {
protected:
    Node* line() { return screen->node("notice").childByTag(99); }

    std::vector<std::string> runs() {
        std::vector<std::string> texts;
        for (Node* run : line()->children()) texts.push_back(dynamic_cast<Label&>(*run).text());
        return texts;
    }

    // Lets the line on show run out, and gives the next.
    std::string nextLine() {
        while (line()) noticeManager().update();
        noticeManager().update();
        return join(runs(), "");
    }
};

TEST_F(Marquee, BroadcastsGoFirstAndANameIsNeverMarkup) {
    // The name looks like colour markup and must come out as one run, letter for letter.
    const std::string forged = "a;#color=0-0-255#roleName";
    // The entry with id 777 gives no line: the one after 1100 is already that of 2100.
    hooks().broadcast({{"1100", forged, 10006}, {"777", "无人", 10006}, {"2100", "阿九", 30001}});
    nextLine();
    EXPECT_THAT(runs(), ElementsAre("恭喜", forged, HasSubstr("招募到"), "沈岳亭", HasSubstr("指日可待")));
    EXPECT_EQ(line()->children()[2]->color(), kWhite);
    EXPECT_EQ(line()->children()[1]->color(), (Color{255, 0, 0}));
    EXPECT_THAT(nextLine(), HasSubstr("阿九打开黄金宝箱获得未知错误"));

    // The two broadcasts have each used up a tip's turn, and the tips come round again.
    const std::string third = nextLine();
    EXPECT_THAT(third, HasSubstr("夺宝"));
    // The cycle has 16 tips: fifteen lines that differ from the third, and then that one again.
    for (int tip = 1; tip < 16; ++tip) EXPECT_NE(nextLine(), third);
    EXPECT_EQ(nextLine(), third);
}

// Type of 25 in a line scaled to a half, which the strip holds whole.
TEST_F(Marquee, ItsTypeIsTwelveAndAHalfPointsAndFitsTheStrip) {
    nextLine();
    const Node& strip = screen->node("notice");
    for (Node* run : line()->children()) {
        const auto& label = dynamic_cast<const Label&>(*run);
        EXPECT_EQ(label.fontSize(), 12.5f);
        EXPECT_LE(label.fontSize(), strip.size().height - 2);
    }
}

TEST_F(Marquee, RunsOnlyInASessionAndGoesOnAfterASwitch) {
    driver.wait(1);
    EXPECT_FALSE(line());
    global().sessionId = "open";
    driver.wait(2);
    const float x = line()->position().x;
    const auto before = runs();
    EXPECT_NEAR(x, 321.72 - 60, 2);
    newScreen();
    driver.frames(2);
    EXPECT_EQ(runs(), before);
    EXPECT_NEAR(line()->position().x, x, 2);
}

TEST(MarqueeWithoutTips, ShowsNothing) {
    // The table has its header but no rows, so there is no tip to pick. It must be given when the
    // driver is made, hence a driver of its own and no `Stage`.
    Driver driver({.tables = shippedTablesOnce()->with({{"notice_config", "id\tmsg\tisLocal\n"}})});
    driver.wait(0.1);
    Node& host = runningScene().add();
    global().NoticeNode = host;
    noticeManager().update();
    EXPECT_TRUE(host.children().empty());
}

}  // namespace
}  // namespace vesk
