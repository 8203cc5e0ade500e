/*
 * Plays the treasure screens on a running client: the details, the feeding of fodder for levels,
 * the refining with spare copies, and the fodder picker at four frame heights. A test first gives
 * treasures to the sandbox's player and logs in after that; then it taps through the screens and
 * compares their texts, colours and requests with what the sandbox holds. Two records of the
 * player take part: player() is the sandbox's, global().playerInfo the client's.
 */
#include "GearScenario.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "screens/treasure/Treasures.h"

namespace vesk {
namespace {

// Books of three, four and five stars, the fodder for books and for horses, and the essence.
constexpr Tid kPrimer = 62130, kBook = 61010, kRareBook = 62010, kNotes = 62390, kHay = 62370, kEssence = 63000;

class Treasures : public GearScenario {
protected:
    sandbox::Id own(Tid tid, int level = 0, int rank = 0) {
        sandbox::OwnedTreasure& treasure = sandbox::addTreasure(player(), tid);
        treasure.level = level;
        treasure.rank = rank;
        return treasure.id;
    }

    // The treasures must be owned before this call, as it logs in. The screen finds its treasure
    // through global(), so the id is set before the scene opens.
    void openGrowth(std::string_view growthScene, sandbox::Id id) {
        logIn();
        global().selectedTreasuresId = id;
        open(growthScene);
    }

    void openDetails(sandbox::Id id, WornCallback choose = {}, Callback closed = {}) {
        showTreasuresInfo(runningScene(), player().treasure(id).tid, id, std::move(choose), std::move(closed));
        settle();
    }

    // Unlit lamps are nodes too, with opacity 0, so counting the nodes by name would not do.
    long litLamps() {
        return std::ranges::count_if(findAll("light"), [](const SeenNode& lamp) { return lamp.node->opacity() > 0; });
    }

    float barPercent() { return dynamic_cast<ProgressBar&>(*find("progress").node).percent(); }
};

// The way back from growth depends on how the details were opened: without a callback for wearing
// it leads to the bag, with one to the lineup. At level 20 the first extra attribute is unlocked,
// while the second still names level 40.
TEST_F(Treasures, TheDetailsShowLocksAndLampsAndLeadToGrowthAndBack) {
    const sandbox::Id book = own(kRareBook, 20, 3), notes = own(kNotes);
    logIn();
    int closings = 0;
    openDetails(notes, {}, [&closings] { ++closings; });
    expectRefusal("qianghua", "此宝物无法强化");
    openDetails(notes);
    expectRefusal("jinglian", "该宝物无法进阶");
    EXPECT_EQ(closings, 1);

    openDetails(book);
    EXPECT_EQ(litLamps(), 3);
    EXPECT_EQ(textOf("jinglianshuxing"), "生命 +1080");
    EXPECT_EQ(colorOf("jiesuoshuxing1"), (Color{115, 253, 253}));
    EXPECT_THAT(textOf("jiesuoshuxing2"), testing::EndsWith("(40级解锁)"));
    tapThenSettle("qianghua");
    EXPECT_EQ(textOf("levelText"), " lv:20");
    tapThenSettle("backBtn");
    EXPECT_EQ(scene(), scene::kBag);
    EXPECT_FALSE(find("baowu").enabled);

    openDetails(book, [](WornOption) {});
    tapThenSettle("jinglian");
    EXPECT_EQ(scene(), scene::kTreasureRefine);
    tapThenSettle("backBtn");
    EXPECT_EQ(scene(), scene::kLineup);
    EXPECT_EQ(global().backScene, "");

    tapThenSettle("stage");  // the hero's details mark the lineup as the way back
    // Opened from the bag, the details must lead back there, although the lineup was marked just
    // before.
    open(scene::kBag);
    openDetails(book);
    tapThenSettle("qianghua");
    tapThenSettle("backBtn");
    EXPECT_EQ(scene(), scene::kBag);
}

TEST_F(Treasures, FodderGoesOutInListOrderAndBringsThePreviewedLevel) {
    const sandbox::Id target = own(kRareBook), notes = own(kNotes), primer = own(kPrimer, 2);
    player().worn = {{own(kBook), 22, 0}};
    own(kHay);
    // The exact price: 2700 points at 15 coins each are 40500, so one coin less is refused and the
    // purchase leaves 0.
    player().money = 2700 * 15;
    openGrowth(scene::kTreasureStrengthen, target);
    expectRefusal("strengthBtn_1", "至少选一件宝物");

    tapThenSettle("itemBtn3");
    // Five treasures are owned, but the target, the worn book and the hay are not offered.
    EXPECT_EQ(findAll("objectName").size(), 2u);
    // The second row is picked before the first, yet the request names the primer before the
    // notes.
    tapRow("objectName", 1);
    settle();
    tapRow("objectName", 0);
    settle();
    EXPECT_EQ(textOf("expText"), "经验:2700");
    tap("返回");
    wait(0.6);  // the preview turns between the level now and the level then
    EXPECT_EQ(textOf("payText"), "40500");
    EXPECT_EQ(textOf("levelText"), "Lv.0");
    wait(1);
    // Read 1.6 seconds after the return, while the level to come is shown; at 3 seconds the
    // present one is back.
    const std::string previewed = textOf("levelText");
    wait(1.4);
    EXPECT_EQ(textOf("levelText"), "Lv:0");

    --global().playerInfo.money;
    expectRefusal("strengthBtn_1", "银币不足！");
    ++global().playerInfo.money;
    // This empty reply answers the first tap, which must leave the choice of 2700 as it was; the
    // second tap reaches the sandbox and raises the level.
    transport().answerEnvelope(endpoint::updateTreasureLevel, Json::object());
    tapThenSettle("strengthBtn_1");
    EXPECT_EQ(textOf("getExpText"), "2700");
    tapThenSettle("strengthBtn_1");
    EXPECT_EQ(sent(endpoint::updateTreasureLevel),
              fmt::format("&id={}&ids={}&ids={}&key=28001", target, primer, notes));
    wait(2);
    const int level = player().treasure(target).level;
    EXPECT_GT(level, 0);
    // The client worked out the preview before the request, the sandbox the level after it, and
    // the two must agree.
    EXPECT_EQ(previewed, fmt::format("Lv:{}", level));
    EXPECT_EQ(textOf("levelText"), fmt::format("Lv.{}", level));
    EXPECT_EQ(textOf("payText"), "0");
    EXPECT_EQ(player().money, 0);
    EXPECT_EQ(player().treasures.size(), 3u);
}

TEST_F(Treasures, FiveAreFedAtMostAndTheTopLevelEndsIt) {
    const sandbox::Id target = own(kBook, 39);
    for (int i = 0; i < 5; ++i) own(kNotes);
    own(kPrimer);
    // Row 39 holds what a book of four stars needs to reach level 40; the target is set 100 points
    // short of it.
    const auto need = shippedTablesOnce()->operator[]("treasureLevelExps_config").at(39).integer("exp4");
    player().treasure(target).exp = need - 100;
    openGrowth(scene::kTreasureStrengthen, target);
    tapThenSettle("itemBtn1");
    tapRow("objectName", 0);
    settle();
    tapThenSettle("sureBtn");
    EXPECT_EQ(textOf("addshuxing"), "+0.5%");  // exactly enough

    tapThenSettle("autoAdd_1");
    // Five notes at 2500 each: filling up replaces the primer chosen before, which is then the
    // sixth that the list refuses.
    EXPECT_EQ(textOf("getExpText"), "12500");
    tapThenSettle("itemBtn1");
    tapRow("objectName", 0);
    settle();
    EXPECT_TRUE(shows("最多选择5个宝物"));
    EXPECT_EQ(textOf("roleNumText"), "已选择:5");
    tapThenSettle("sureBtn");
    tapThenSettle("strengthBtn_1");
    EXPECT_EQ(textOf("levelText"), "Lv.40");
    EXPECT_EQ(barPercent(), 100);
    expectRefusal("strengthBtn_1", "宝物已到最高等级");
}

TEST_F(Treasures, RefiningHandsInTheHighestSpareCopies) {
    const sandbox::Id target = own(kBook, 30, 3), middle = own(kBook, 5);
    own(kBook, 0);
    const sandbox::Id highest = own(kBook, 12);
    player().worn = {{own(kBook, 20), 22, 0}};
    player().money = 10000;
    openGrowth(scene::kTreasureRefine, target);
    // Three spare copies against two needed: neither the target nor the worn book counts.
    EXPECT_EQ(colorOf("3/2"), (Color{37, 235, 43}));
    EXPECT_EQ(textOf("hpText_1"), "生命 +960");
    // Three lamps for the rank now, four for the next.
    EXPECT_EQ(litLamps(), 3 + 4);

    transport().answerEnvelope(endpoint::updateTreasureRank, Json::object());
    tapThenSettle("rankBtn");
    EXPECT_THAT(sounds().played, testing::Not(testing::Contains("qianghuachenggong")));
    tapThenSettle("rankBtn");
    // Of the spare copies at levels 12, 5 and 0 the two highest go, the higher first; the one at 0
    // is left for the 1/2 below.
    EXPECT_EQ(sent(endpoint::updateTreasureRank),
              fmt::format("&id={}&ids={}&ids={}&key=29001", target, highest, middle));
    EXPECT_EQ(textOf("hpText_0"), "生命 +960");
    EXPECT_EQ(colorOf("1/2"), (Color{147, 0, 2}));
    // Coins and copies are both short now, and the coins are reported first.
    expectRefusal("rankBtn", "你的银币不够");
    global().playerInfo.money = 10000;
    expectRefusal("rankBtn", "你所需要的物品不足");
}

TEST_F(Treasures, TheLastRankLeavesNothingToPay) {
    sandbox::grant(player(), kEssence, 5);
    // One rank is left at 9, and as no spare copy is owned, the essence has to serve instead.
    openGrowth(scene::kTreasureRefine, own(kRareBook, 0, 9));
    EXPECT_EQ(textOf("needMoneyText"), "20000");
    tapThenSettle("rankBtn");
    EXPECT_EQ(player().treasures.size(), 1u);
    EXPECT_EQ(textOf("needMoneyText"), "0");
    EXPECT_EQ(textOf("hpText_0"), textOf("hpText_1"));
    EXPECT_EQ(litLamps(), 20);
    expectRefusal("rankBtn", "该宝物精炼次数已达上限");
}

// No treasure is selected here, so the lookup fails in both screens; the notice must close and the
// back button must still work.
TEST_F(Treasures, ATreasureThatIsGoneLeavesTheScreensUsable) {
    logIn();
    for (const std::string_view growthScene : {scene::kTreasureStrengthen, scene::kTreasureRefine}) {
        open(growthScene);
        EXPECT_TRUE(shows("不存在 宝物强化存在的 id"));
        tapThenSettle("取消");
        tapThenSettle("backBtn");
        EXPECT_EQ(scene(), scene::kBag);
    }
}

class TreasuresAtHeight : public AtHeight<Treasures> {
protected:
    // Gives the list of fodder, and checks that the panel keeps its title, totals and buttons in the window.
    const TableView& openPicker(int candidates) {
        const sandbox::Id target = own(kBook, 5);
        for (int i = 0; i < candidates; ++i) own(kNotes);
        openGrowth(scene::kTreasureStrengthen, target);
        tapThenSettle("itemBtn1");
        const Rect title = find("title").box, sure = find("sureBtn").box;
        // The parameter is the frame's height, twice the window's: 854 gives a window of 427,
        // which the title must not pass.
        EXPECT_TRUE(title.top() <= GetParam() / 2.f && sure.y >= 0);
        EXPECT_LT(title.y - find("cardParent").box.top(), 50) << "the totals stand between the title and the rows";
        return dynamic_cast<const TableView&>(*find("cardParent").node);
    }
};

// The fodder picker is as high as its rows, within the window: a few leave no empty band under the last.
TEST_P(TreasuresAtHeight, AFewFodderRowsLowerThePicker) {
    const TableView& rows = openPicker(3);
    EXPECT_FLOAT_EQ(find("cardParent").box.height, rows.contentLength()) << "room under the last row";
}

TEST_P(TreasuresAtHeight, ManyFodderRowsScrollInAPickerThatFillsTheWindow) {
    const TableView& rows = openPicker(20);
    EXPECT_GT(rows.contentLength(), find("cardParent").box.height);
    // Everything but the rows gets less than 150: in a window of 480 the rows must take more than
    // 330.
    EXPECT_GT(find("cardParent").box.height, GetParam() / 2.f - 150);
}

INSTANTIATE_TEST_SUITE_P(Heights, TreasuresAtHeight, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk
