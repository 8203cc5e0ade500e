/*
 * Opens the panels that several screens share on a scripted screen, then taps, waits and looks at
 * what is visible. The tests pin down timing as much as content: when a callback runs, when a
 * panel leaves the tree, and whether a tap reaches the buttons beneath it. Most use one fixture
 * that counts confirmations; the last suite repeats the reward panel at several window heights.
 */
#include "../ui/Stage.h"
#include "screens/map/Poems.h"
#include "support/Scenario.h"
#include "ui/GlobalUI.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

using testing::ElementsAre;

class SharedPanels : public Stage {
protected:
    // The title has three cases: none at all shows the congratulation picture, an empty one shows
    // no picture, and any other text is shown itself. Settling lets the opening finish before a
    // test taps.
    void showRewards(std::string_view rewards, std::optional<std::string> title = {}) {
        showRewardPanel(
            *screen, rewards, [this] { ++confirmations; }, std::move(title));
        driver.settle();
    }
    // Asks the node tree and not the picture, so a panel that is still flying out counts as there.
    bool isPanelThere() { return screen->findDescendant("cells") != nullptr; }

    int confirmations = 0;
};

TEST_F(SharedPanels, RewardsFlyToTheirCountersAfterTheConfirmation) {
    showRewards("98000*50000,99000*20,99300*500,");
    EXPECT_TRUE(driver.showsPicture("Text_Congratulation_01"));
    EXPECT_TRUE(driver.shows("50000"));
    EXPECT_FALSE(driver.shows("500"));
    const auto buttons = driver.findAll("checkInfoBtn");
    ASSERT_EQ(buttons.size(), 3);
    std::vector<Node*> cells;
    for (const SeenNode& button : buttons) {
        // The cells are remembered now because their positions are compared after the
        // confirmation, when they have flown away from their places.
        cells.push_back(button.node->parent());
        driver.tap(button.touchPoint);
    }
    // Three taps open one detail view: the other two rewards have none.
    EXPECT_THAT(detailsOpened, ElementsAre("treasure 62370"));
    // Sorted from right to left, to match the order of the counters below: the rightmost cell goes
    // to money, the leftmost to mainbeibaobg.
    std::ranges::sort(cells, std::greater(), [](const Node* cell) { return cell->position().x; });

    driver.tap("sureBtn");
    // The callback waits for the flight: it has not run right after the tap, but has 1.1 seconds
    // later.
    EXPECT_EQ(confirmations, 0);
    driver.wait(1.1);
    EXPECT_EQ(confirmations, 1);
    const char* counters[] = {"money", "gold", "mainbeibaobg"};
    for (int i = 0; i < 3; ++i) {
        // Taken at the moment of arrival. The height has to match closely, while sideways a cell
        // may land up to 40 points off the counter's centre.
        const Vec2 miss = cells[i]->worldPosition() - screen->node(counters[i]).worldBox().centre();
        EXPECT_LT(std::abs(miss.y), 4) << counters[i];
        EXPECT_LT(std::abs(miss.x), 40) << counters[i];
    }
    driver.wait(1.7);
    // At 2.8 seconds after the tap the panel still stands, well after its callback, so code run by
    // the callback shares the screen with it.
    EXPECT_TRUE(isPanelThere());
    driver.settle();
    EXPECT_FALSE(isPanelThere());
}

TEST_F(SharedPanels, APoemShowsItsVersesWithSparksAlongEachAndHidesTheRest) {
    // Empty parts between the semicolons make no column: two file names give poem_1 and poem_2,
    // although the text splits into more pieces.
    showPoem(*screen, ";world_poem_01_1.png;;world_poem_01_2.png", {});
    driver.wait(4);  // every verse has risen into place
    for (int column = 1; column <= 2; ++column) {
        const SeenNode verse = driver.find(fmt::format("poem_{}", column));
        const SeenNode sparks = driver.find(fmt::format("poem_lizi_{}", column));
        EXPECT_EQ(sparks.box.centre(), verse.box.centre());
        // The width of the sparks is fixed, but their height follows the verse: one 64.6 points
        // high gets 2 * 64.6 * 150 / 646 = 30.
        EXPECT_NEAR(sparks.box.width, 2 * 5 * kArtScale, 1e-3);
        EXPECT_NEAR(sparks.box.height, 2 * verse.box.height * 150 / 646, 1e-3);
    }
    EXPECT_FALSE(driver.shows("poem_3") || driver.shows("poem_lizi_3") || driver.shows("poem_lizi_4"));
}

TEST_F(SharedPanels, ATitledPanelClosesAtOnceAndOnlyItsButtonCallsBack) {
    showRewards("90033*1,90032*2,45201*1,10006*1,29999*1", "奖励预览");
    EXPECT_TRUE(driver.shows("noname"));
    // A finger that slips by three points neither closes the panel nor counts as a tap.
    driver.drag({160, 20}, {163, 20});
    EXPECT_TRUE(driver.shows("奖励预览"));
    // The tap lands on a button under the panel. It closes the panel and goes no further, so the
    // bag stays shut and the callback is not run.
    driver.tapThenSettle("mainbeibaobg");
    EXPECT_FALSE(isPanelThere());
    EXPECT_NE(driver.scene(), "BagScene");
    EXPECT_EQ(confirmations, 0);

    // With no rewards and an empty title the panel still opens, and its button still confirms.
    showRewards("", "");
    EXPECT_FALSE(driver.showsPicture("Text_Congratulation_01"));
    driver.tapThenSettle("sureBtn");
    EXPECT_FALSE(isPanelThere());
    EXPECT_EQ(confirmations, 1);
}

TEST_F(SharedPanels, TheTutorialsNextSpotlightOutlastsTheRewardPanel) {
    tutorial::moveTo({6, 3});
    // The spotlight is made inside the callback, while the reward panel is still on the screen. If
    // it went away together with the panel, the later tap on mainbeibaobg would open the bag.
    showRewardPanel(*screen, "90033*5", [this] { highLight(*screen, screen->button("mainfubenbg")); });
    driver.settle();
    // The step has moved on from 3 to 4 before anything is confirmed.
    EXPECT_TRUE(tutorial::at({6, 4}));
    driver.tap(Vec2{10, 10});
    driver.tap("sureBtn");
    // Long enough for the panel to finish its flight and leave, so that what blocks the next tap
    // is the spotlight alone.
    driver.wait(3.5);
    driver.tapThenSettle("mainbeibaobg");
    EXPECT_NE(driver.scene(), "BagScene");
    driver.tapThenSettle("mainfubenbg");
    EXPECT_EQ(driver.scene(), "mapSelectScene");
}

TEST_F(SharedPanels, ThePlayersPanelCountsDownToTheNextPoint) {
    // Recovery times are in milliseconds, the server's time in seconds.
    const std::int64_t now = getServerTime() * 1000;
    mergePlayer(
        Json::object({{"energy1", 149}, {"recoverTime1", now - 120'000}, {"energy2", 10}, {"recoverTime2", now}}));
    const Json heroes =
        Json::array({Json::object({{"id", 1}, {"tid", 19001}}), Json::object({{"id", 2}, {"tid", 10006}})});
    // The team refers to heroes by the ids in cardRoles, and a 0 is an empty place: two of the six
    // are filled.
    setGlobalData(Json::object({{"playerBag", Json::object({{"cardRoles", heroes}})},
                                {"team", Json::object({{"members", Json::array({1, 2, 0, 0, 0, 0})}})}}));
    driver.tapThenSettle("checkPlayerInfo");
    // The first energy lacks one point, so the next point and the full store are equally far: 6
    // minutes less the 2 that have passed. The second lacks ten points at 15 minutes each, which
    // makes 150 minutes.
    const std::pair<const char*, const char*> figures[] = {{"onteam", "2/3"},
                                                           {"exp", "30/120"},
                                                           {"energy2", "10/20"},
                                                           {"energy1time1", "00:04:00"},
                                                           {"energy1time2", "00:04:00"},
                                                           {"energy2time1", "00:15:00"},
                                                           {"energy2time2", "02:30:00"}};
    for (const auto& [name, text] : figures) EXPECT_EQ(driver.textOf(name), text) << name;
    driver.wait(1);
    EXPECT_EQ(driver.textOf("energy1time1"), "00:03:59");

    driver.tap(Vec2{160, 240});
    EXPECT_FALSE(driver.shows("onteam"));
    EXPECT_EQ(driver.sounds().played.back(), "common_back");
}

TEST_F(SharedPanels, TheHigherPowerStrikesFirstAndATieIsOurs) {
    for (const auto& [foePower, isOurs] : {std::pair{1199, true}, {1200, true}, {1201, false}}) {
        // Each pair gets its own screen, or find could meet the sign of the pair before.
        newScreen();
        showPVPFirst(*screen, 1200, foePower);
        driver.settle();
        // 160 is the middle of the screen's width, and our side is the left one.
        EXPECT_EQ(driver.find("signForFirst").touchPoint.x < 160, isOurs) << foePower;
    }
}

class RewardPanelAtHeight : public AtHeight<> {};

// Many rewards stand in rows as many as the window has room for: none is cut in half, and where more rows follow
// than fit, an arrow says so.
TEST_P(RewardPanelAtHeight, ShowsEveryRowWholeOrThatMoreFollow) {
    logIn();
    const std::string reward = "90033*5,";
    for (const int count : {5, 10, 12, 20}) {
        std::string rewards;
        for (int i = 0; i < count; ++i) rewards += reward;
        showRewardPanel(runningScene(), rewards, {}, "奖励预览");
        settle();
        const SeenNode list = find("listParent");
        EXPECT_THAT(cutInBox(list, {"checkInfoBtn"}), testing::IsEmpty()) << count;
        const bool scrolls = shows("moreBelow");
        // Twelve rewards fill at most three rows and never scroll. Twenty need more than three but
        // no more than six, so they scroll only in the lower windows.
        EXPECT_EQ(scrolls, count > 12 && GetParam() < 1136) << count << ": three rows fit at the least, six at 568";
        // Where the list scrolls, rows may lie out of sight, so the buttons are counted only where
        // all must show.
        if (!scrolls) {
            EXPECT_EQ(findAll("checkInfoBtn").size(), static_cast<std::size_t>(count)) << count;
        }
        tapThenSettle("sureBtn");
        wait(3.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, RewardPanelAtHeight, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk
