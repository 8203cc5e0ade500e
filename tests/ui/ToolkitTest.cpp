/*
 * Tests the shared interface parts: number and date texts, icons, bag limits, toasts, rich text,
 * choosers, tabs, countdowns and popups. Each test builds its part on the bare screen, drives it
 * with taps or frames, and checks texts, boxes or recorded calls. Callbacks write into locals of
 * the test, often in a way that shows which of them ran and in what order. Detail popups are not
 * opened but noted in `detailsOpened`.
 */
#include <variant>

#include "Stage.h"
#include "engine/ScrollView.h"
#include "ui/BagCheck.h"
#include "ui/CountChooser.h"
#include "ui/DialogManager.h"
#include "ui/Effects.h"
#include "ui/Format.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"
#include "ui/RewardCells.h"
#include "ui/RichText.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using Toolkit = Stage;

std::vector<std::string> picturesOf(const Node& icon) {
    std::vector<std::string> pictures;
    // Children come in the order they were added, from the bottom layer up. One that is no sprite
    // makes the cast throw.
    for (Node* child : icon.children()) pictures.push_back(dynamic_cast<Sprite&>(*child).pictureName());
    return pictures;
}

// Replaces one list of the bag and leaves the others, with `count` entries of the same kind; 0
// empties it. The quantities inside an entry do not count towards a bag's maximum, which is about
// entries.
void fillBag(std::string_view list, Tid tid, int count) {
    Json things = Json::array();
    for (int id = 1; id <= count; ++id)
        things.push(Json::object({{"id", id}, {"tid", tid}, {"count", 99}, {"amount", 9}}));
    setGlobalData(Json::object({{"playerBag", Json::object({{std::string(list), things}})}}));
}

TEST_F(Toolkit, FormatsCountsDurationsAndDates) {
    // From 10000 on, the number is given in units of ten thousand without trailing zeros: 12345
    // becomes 1.2345, and 150000 becomes 15.
    for (const auto& [count, text] : {std::pair{9999, "9999"}, {10000, "1万"}, {12345, "1.2345万"}, {150000, "15万"}}) {
        EXPECT_EQ(setNumByASCII(count), text);
    }
    // A time already past shows as zero, and hours run on beyond two digits: 360000 / 3600 is 100.
    for (const auto& [seconds, text] : {std::pair{-1, "00:00:00"}, {61, "00:01:01"}, {360000, "100:00:00"}}) {
        EXPECT_EQ(getTimeString(seconds), text);
    }
    // This is 16:00 UTC on the first of March, so the date is that of a zone eight hours ahead.
    // One second less still belongs to the day before.
    EXPECT_EQ(getFormatDate(1'772'380'800), "2026-03-02");  // local midnight
    EXPECT_EQ(getFormatDate(1'772'380'799), "2026-03-01");
}

TEST_F(Toolkit, IconsAreLayeredByKindAndSurviveUnknownIds) {
    // A fragment borrows the picture of its hero, here 30006 that of 10006, and adds a mark on
    // top.
    EXPECT_THAT(picturesOf(*getIconByTid(30006)),
                ElementsAre("_head", "hero_10006_head", "ui_3/Icon_HeadBoxBg_05", "ui_3/Icon_Fragment_01"));
    // An id without a picture still gives an icon with its box, so that callers have a node to
    // place.
    EXPECT_THAT(picturesOf(*getIconByTid(29999)), ElementsAre("_head", "ui_3/Icon_HeadBoxBg_01"));
    EXPECT_THAT(picturesOf(*getIconByTid(99200, false)), ElementsAre("_head", "Pic_Alpha_0"));
    EXPECT_EQ(getIconByTid(10006, true, true)->childByTag(99)->color(), (Color{88, 88, 88}));
    EXPECT_TRUE(getBodyByTid(29999)->children().empty());
    EXPECT_THAT(picturesOf(*getBodyByTid(99000)), ElementsAre(""));

    for (const ConfigRow& row : tables()["equipments_config"].rows()) {
        // Checked for every row of the table: the rim is there exactly when the row has a suit,
        // and the key names the row that fails.
        const auto icon = getIconByTidLevelRankName(row.integer("id"), 12, 0);
        EXPECT_EQ(icon->findDescendant("rim") != nullptr, row.text("suit") != "0") << row.key();
    }
}

TEST_F(Toolkit, EachKindOpensItsOwnDetailPopup) {
    // Ten ids give seven popups: 39999, 99000 and 85000 open nothing and raise no error, and the
    // fragment 30007 leads to its hero 10007.
    for (const Tid tid : {10006, 30007, 39999, 45201, 55201, 62010, 72011, 90033, 99000, 85000})
        getObjDetailByTid(tid, *screen);
    EXPECT_THAT(detailsOpened, ElementsAre("hero 10006", "hero 10007", "equip 45201", "item 55201", "treasure 62010",
                                           "item 72011", "item 90033"));
}

TEST_F(Toolkit, ABagOverItsMaximumOffersTheWayToEmptyIt) {
    struct Case {
        const char* list;
        Tid tid;
        int maximum;
        std::string question, scene, tab, calls;
    };
    // From the last bag to the first, so each also shows that the first full one is the one reported.
    const Case cases[] = {
        {"cardTreasures", 62010, 30, "你的宝物已达到上限，是否去处理?", "BagScene", "BagSceneTreasures",
         "delete select"},
        {"cardItems", 90033, 30, "你的包裹物品已达到上限，是否去处理?", "BagScene", "", "delete"},
        {"cardEquipmentPieces", 55201, 50, "你的装备碎片数量已达到上限，是否去处理?", "EquipScene", "EquipPiecesScene",
         "delete"},
        {"cardEquipments", 45201, 30, "你的装备数量已达到上限，是否去处理?", "EquipScene", "", "delete"},
        {"cardRoles", 10006, 100, "你的卡牌数量已达到上限，是否去处理?", "HeroScene", "", "delete"}};
    // Each bag holds exactly its maximum, which does not yet count as full.
    for (const Case& each : cases) fillBag(each.list, each.tid, each.maximum);
    EXPECT_FALSE(checkBagIsFull(*screen));

    for (const Case& each : cases) {
        std::string calls;
        // Cleared for each case, since a tab left by the case before would show where an empty one
        // is expected.
        global().sellType.clear();
        fillBag(each.list, each.tid, each.maximum + 1);
        // Only the bags asked about are looked at, so the overfull one goes unnoticed here.
        EXPECT_FALSE(checkBagIsFull(*screen, {BagType::Fashion}));
        ASSERT_TRUE(checkBagIsFull(
            *screen, kEveryBag, [&] { calls += "delete"; }, [&] { calls += " select"; }));
        driver.settle();
        EXPECT_TRUE(driver.shows(each.question));
        driver.tapThenSettle("确认");
        EXPECT_EQ(std::tuple(driver.scene(), global().sellType, calls), std::tie(each.scene, each.tab, each.calls));
    }
}

TEST_F(Toolkit, EachBlockerNeedsItsOwnClearing) {
    // Blockers add up. After two calls the first clearing still leaves one that swallows the tap,
    // and only the second lets it through.
    createLayer(*screen);
    createLayer(*screen);
    clearLayer(*screen);
    driver.tapThenSettle("mainbeibaobg");
    EXPECT_NE(driver.scene(), "BagScene");
    clearLayer(*screen);
    driver.tapThenSettle("mainbeibaobg");
    EXPECT_EQ(driver.scene(), "BagScene");
}

TEST_F(Toolkit, AShakeEndsWhereItsOwnNodeBegan) {
    Node& first = screen->add().setPosition(10, 10);
    Node& second = screen->add().setPosition(200, 300);
    Shake(first, 500, 500, 0.7);
    driver.frames(5);
    // Starts while the first shake has the node displaced. The node must still return to 10, 10
    // and not to where this shake found it, and only after this shake's own 0.7 seconds: not yet
    // after 20 frames, but on the 21st.
    Shake(first, 500, 500, 0.7);
    driver.frames(20);
    EXPECT_NE(first.position(), (Vec2{10, 10}));
    driver.frames(1);
    EXPECT_EQ(first.position(), (Vec2{10, 10}));

    Shake(first, 500, 500, 0.4);
    // The node goes in the middle of its shake. The next shake must bring the second node back to
    // its own place and not to the first one's.
    first.removeFromParent();
    Shake(second, 5, 5, 0.4);
    driver.wait(0.2);
    EXPECT_EQ(second.position(), (Vec2{200, 300}));
}

TEST_F(Toolkit, ANodeToastLeavesByItselfOrForATextToast) {
    autoDialogNode(*screen, std::make_unique<Label>("攻击+5"));
    // The toast is still there after 2 seconds and gone after 2.7, when its layer has left the
    // screen too.
    driver.wait(2);
    EXPECT_TRUE(driver.shows("攻击+5"));
    driver.wait(0.7);
    EXPECT_FALSE(screen->childByTag(kToastLayer));

    autoDialogNode(*screen, std::make_unique<Label>("攻击+5"));
    // A text toast takes the place of the node toast at once, without waiting for its time to run
    // out.
    autoDialog(*screen, "金币不足");
    EXPECT_FALSE(driver.shows("攻击+5"));
}

TEST_F(Toolkit, RichTextFlowsOnAndKeepsALinkWhole) {
    int taps = 0;
    Node& text = screen->addChild(createRichText(
        {{"阿九"}, {"在擂台上击败了你，"}, {"【战报】", kWhite, [&] { ++taps; }}}, {.width = 75, .fontSize = 10}));
    text.setPosition(100, 300);
    // Three lines of 13 make 39. The name is 20 wide, so the next run begins at x 120, and the
    // second line has its top at 300 - 13 = 287. The link, 40 wide, does not fit into 75 after the
    // 50 of that line, and so goes down whole to x 100.
    EXPECT_FLOAT_EQ(text.size().height, 39);
    EXPECT_NEAR(driver.find("在擂台上").box.x, 120, 0.5);
    EXPECT_NEAR(driver.find("击败了你，").box.top(), 287, 0.5);
    EXPECT_NEAR(driver.find("【战报】").box.x, 100, 0.5);
    driver.tap("【战报】");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(createRichText({})->size().height, 0);
}

// A figure in a run of its own keeps the unit in the run after it, as in a mail: the line breaks before the figure.
TEST_F(Toolkit, RichTextBreaksBetweenRunsOnlyWhereOneTextWould) {
    const std::string first = "玩家 阿九 在擂台中轻松击败了你,你被掠夺了";
    // Wide enough for everything up to the figure, with 1 to spare. The figure would fit on the
    // first line by itself, so it moves down only because it may not be parted from the unit.
    const float width = textWidth(first + "3000", 10) + 1;
    Node& text = screen->addChild(createRichText(
        {{"玩家"}, {" 阿九 ", kBlack}, {"在擂台中轻松击败了你,你被掠夺了"}, {"3000", kBlack}, {"银币，排名降至"}},
        {.width = width, .fontSize = 10}));
    text.setPosition(100, 300);
    const Rect figure = driver.find("3000").box, unit = driver.find("银币，排名降至").box;
    EXPECT_NEAR(figure.x, 100, 0.5) << "the figure starts the second line";
    EXPECT_NEAR(unit.y, figure.y, 0.5);
    EXPECT_NEAR(unit.x, figure.right(), 0.5);
    EXPECT_NEAR(driver.find(" 阿九 ").box.y, driver.find("玩家").box.y, 0.5);
}

TEST_F(Toolkit, TheCountChooserStaysWithinItsLimit) {
    std::int64_t chosen = 0;
    showCountChooser(*screen, {.title = "体力丹",
                               .limit = 17,
                               .price = [](std::int64_t count) { return count * 10; },
                               .confirmed = [&](Popup&, std::int64_t count) { chosen = count; }});
    driver.settle();
    // Starts at 1 and is held between 1 and 17: from 11 another ten stops at 17, and from 7 ten
    // fewer stops at 1. The price follows the count as held, so 17 shows 170.
    for (const auto& [button, count] : {std::pair{"reduce", 1},
                                        {"add10", 11},
                                        {"add10", 17},
                                        {"add", 17},
                                        {"reduce10", 7},
                                        {"reduce10", 1},
                                        {"add", 2}}) {
        driver.tap(button);
        EXPECT_EQ(driver.textOf("buycount"), std::to_string(count));
        EXPECT_EQ(driver.textOf("money"), std::to_string(count * 10));
    }
    driver.tap("sureBtn");
    EXPECT_EQ(chosen, 2);
    // The popup takes this tap: it is gone afterwards, and the button below it has not switched
    // the scene.
    driver.tapThenSettle("mainbeibaobg");
    EXPECT_FALSE(driver.shows("sureBtn"));
    EXPECT_NE(driver.scene(), "BagScene");
}

TEST_F(Toolkit, ARewardStripWorksInsideAnyPopupAndADragIsNoTap) {
    Popup& popup = screen->add<Popup>("parts/band", -400);
    // Narrower than its three icons together, so that the strip has something to scroll.
    Node& holder = popup.add().setSize({120, 63}).setPosition(100, -150);
    const ScrollView& strip =
        showRewardStrip(holder, parseRewards("90033*15000,45201*1,10006*1"), {.abbreviate = true});
    const Vec2 first = driver.find("1.5万").touchPoint;
    driver.tap(first);
    // Begins on the same icon as the tap before. It must scroll the strip without opening a second
    // detail, so only one entry is recorded below.
    driver.drag(first, first - Vec2{40, 0});
    EXPECT_LT(strip.offset(), -20);
    EXPECT_THAT(detailsOpened, ElementsAre("item 90033"));
}

TEST_F(Toolkit, ALockedTabLeavesTheOldOneChosen) {
    std::vector<int> shown;
    TabStrip tabs(*screen, {"mainshouyebg", "mainpvpbg", "mainbeibaobg"}, [&](int tab) { shown.push_back(tab); });
    // `allows` is asked before a tab changes. The tap on tab 2 is refused and calls nothing, which
    // leaves 0 from `select`, then 1, then 0.
    tabs.allows = [](int tab) { return tab != 2; };
    tabs.select(0);
    for (const char* button : {"mainpvpbg", "mainbeibaobg", "mainshouyebg"}) driver.tap(button);
    EXPECT_THAT(shown, ElementsAre(0, 1, 0));
    // The chosen tab's button is disabled.
    EXPECT_FALSE(driver.find("mainshouyebg").enabled);
}

TEST_F(Toolkit, ACountdownEndsOnceAndReplacesAnEarlierOne) {
    Label& label = screen->add<Label>();
    int ends = 0;
    // Adds 100 where the second adds 1, so a sum of 1 proves both that this one never ended and
    // that the other ended once.
    showCountdown(label, {.until = getServerTime() + 1, .ended = [&] { ends += 100; }});
    showCountdown(label, {.until = getServerTime() + 3, .prefix = "剩余", .ended = [&] { ++ends; }});
    EXPECT_EQ(label.text(), "剩余00:00:03");
    driver.wait(5);
    EXPECT_EQ(label.text(), "剩余00:00:00");
    EXPECT_EQ(ends, 1);
}

// The popup stays on the screen while the node that asked for it goes: its answer must not reach that node.
TEST_F(Toolkit, APopupsCallbackDiesWithItsOwner) {
    using Tap = std::variant<std::string_view, Vec2>;
    struct Case {
        const char* kind;
        std::function<void(PopupOwner, Callback)> open;
        std::vector<Tap> answer;
    };
    const Vec2 anywhere{160, 100};
    const Case cases[] = {
        {"confirm dialog",
         [](PopupOwner owner, Callback called) { showAlter(owner, "继续吗？", called); },
         {"sureBtn"}},
        {"bag check",
         [](PopupOwner owner, Callback called) {
             fillBag("cardRoles", 10006, 101);
             checkBagIsFull(owner, {BagType::Heroes}, called);
             // The bag is overfull only while the check looks at it, so the kinds after this one
             // start with no heroes in it.
             fillBag("cardRoles", 10006, 0);
         },
         {"sureBtn"}},
        {"count chooser",
         [](PopupOwner owner, Callback called) {
             showCountChooser(owner, {.title = "体力丹", .confirmed = [called](Popup&, std::int64_t) { called(); }});
         },
         {"sureBtn"}},
        {"story dialogue",
         [](PopupOwner owner, Callback called) { showDialog(owner, 1, called); },
         {anywhere, anywhere}},  // a tap a line
        {"spotlit area",
         [](PopupOwner owner, Callback called) {
             highLightArea(owner, Rect{100, 200, 50, 50}, called);
         },
         {Vec2{125, 225}}},
        {"guide's words", [](PopupOwner owner, Callback called) { showHelpNpcOnly(owner, called); }, {anywhere}},
        {"feature board",
         [](PopupOwner owner, Callback called) {
             showHelpTitle(owner, "menu/tower", "试练塔", called, "试练塔开启了！！");
         },
         {"sureBtn"}},
        {"reward panel",
         [](PopupOwner owner, Callback called) { showRewardPanel(owner, "90033*5", called); },
         {"sureBtn"}},
    };
    for (const Case& each : cases) {
        // Each kind runs twice. With its owner there, one call proves that the taps really answer
        // the popup; without that, the zero for a lost owner would prove nothing.
        for (const bool ownerStays : {true, false}) {
            newScreen();
            int calls = 0;
            Node& owner = screen->add();
            each.open({owner, *screen}, [&calls] { ++calls; });
            driver.settle();
            // Removed only after the popup has settled, so the popup is open and its callback
            // pending when the owner goes.
            if (!ownerStays) owner.removeFromParent();
            // The visit picks the matching `tap`, by name or by point.
            for (const Tap& tap : each.answer) std::visit([this](auto target) { driver.tap(target); }, tap);
            driver.settle();
            EXPECT_EQ(calls, ownerStays ? 1 : 0) << each.kind << (ownerStays ? "" : ", its owner gone");
        }
    }
}

}  // namespace
}  // namespace vesk
