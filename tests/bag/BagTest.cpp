/*
 * Tests the bag, the sale, the pawn and the code panel by tapping through them. `player()` is the
 * sandbox's side and `global()` the client's, so a test can compare what was sent, what the
 * sandbox then holds and what the client shows. Possessions are granted before `logIn`, and the
 * sale's kind is set before its screen opens, since the screens start from them.
 */
#include "screens/bag/Bag.h"

#include "engine/ScrollView.h"
#include "sandbox/Rules.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Bag : public Scenario {
protected:
    void openWithItems(sandbox::Counters stacks) {
        player().stacks = std::move(stacks);
        logIn();
        tapThenSettle("mainbeibaobg");
    }

    void startUsing(std::string_view item) {
        tapBeside(item, "shiyong");
        settle();
    }
};

TEST_F(Bag, EachKindOfItemIsUsedItsOwnWay) {
    // The bag counts stacks and not single items, so these 147 items take 5 of 30 places.
    openWithItems({{90003, 20}, {90004, 5}, {90005, 1}, {90009, 120}, {90011, 1}});
    EXPECT_EQ(textOf("bagCount"), "5/30");
    startUsing("桂花糕");
    EXPECT_TRUE(shows("这是个好感礼物"));
    startUsing("白银宝箱");
    EXPECT_TRUE(shows("需要1个白银钥匙"));

    startUsing("体力丹");
    // Six taps ask for more than 50, but one use takes at most 50. At 25 points each that gives
    // 1250, and 120 - 50 = 70 remain.
    for (int i = 0; i < 6; ++i) tap("add10");
    tapThenSettle("sureBtn");
    EXPECT_EQ(sent(endpoint::useItem), "&id=90009&count=50&key=27001");
    EXPECT_TRUE(shows("成功增加1250点体力"));
    EXPECT_TRUE(shows("数量:70"));

    startUsing("黄金宝箱");
    tap("add10");
    // There are 20 chests but only 5 of item 90004 to open them with, so the count stops at 5 and
    // 15 chests are left.
    EXPECT_EQ(textOf("buycount"), "5");
    EXPECT_EQ(textOf("havacount"), "20");
    tapThenSettle("sureBtn");
    EXPECT_TRUE(showsPicture("Text_Congratulation_01"));
    EXPECT_EQ(sandbox::amountOf(player(), 90003), 15);
}

TEST_F(Bag, AFailedUseAnnouncesNothingThenOrLater) {
    openWithItems({{90009, 1}, {91001, 1}});
    // The use is answered, but with an empty reply. That drops its toast for good, so the next
    // item's use shows its own reward panel.
    transport().answerEnvelope(endpoint::useItem, Json::object());
    startUsing("体力丹");
    tapThenSettle("sureBtn");
    startUsing("新手行囊");
    tapThenSettle("sureBtn");
    EXPECT_FALSE(showsTextWith("成功增加"));
    EXPECT_TRUE(showsPicture("Text_Congratulation_01"));
}

TEST_F(Bag, ALostUseKeepsItsToastForTheNextUseThatAnswers) {
    openWithItems({{90009, 3}, {91001, 2}});
    // Here no answer arrives at all, unlike the empty reply in the test above, and the sandbox
    // still holds all three items.
    transport().answer(endpoint::useItem, {0, ""});
    startUsing("体力丹");
    tap("add");
    tapThenSettle("sureBtn");
    EXPECT_FALSE(showsTextWith("成功增加"));
    EXPECT_EQ(sandbox::amountOf(player(), 90009), 3);

    open(scene::kHome);
    tapThenSettle("mainbeibaobg");
    startUsing("新手行囊");
    tapThenSettle("sureBtn");
    // The toast belongs to the lost use: `add` had raised its count to 2, and 2 * 25 = 50. It
    // takes the place of this item's own reward panel, once.
    EXPECT_TRUE(shows("成功增加50点体力"));
    EXPECT_FALSE(showsPicture("Text_Congratulation_01"));

    wait(3);
    startUsing("新手行囊");
    tapThenSettle("sureBtn");
    EXPECT_TRUE(showsPicture("Text_Congratulation_01"));
    EXPECT_FALSE(showsTextWith("成功增加"));
}

TEST_F(Bag, PlacesGetDearerAndAReplyWithoutCountersKeepsThem) {
    // Three extensions are bought already, so this purchase of 5 places takes the limit from 45 to
    // 50.
    player().bags = {{6, 3}};
    openWithItems({});
    EXPECT_TRUE(showsPicture("Text_Nothing_07"));
    tapThenSettle("baowu");
    tapThenSettle("kuochong");
    EXPECT_TRUE(shows("购买5个宝物携带上限，需要花费100金币"));
    tapThenSettle("确认");
    EXPECT_EQ(sent(endpoint::updateBag), "id=6&key=27002");
    EXPECT_THAT(textOf("bagCount"), testing::EndsWith("/50"));

    // The second purchase is answered without counters, so the client has no new limit to show and
    // stays at 50.
    transport().answerData(endpoint::updateBag, Json::object());
    tapThenSettle("kuochong");
    tapThenSettle("确认");
    EXPECT_THAT(textOf("bagCount"), testing::EndsWith("/50"));
}

TEST_F(Bag, SellsEachKindForWhatTheTotalSaid) {
    sandbox::grant(player(), "15001*2,42101*2,62130*2,54101*3,54102*2");
    logIn();
    // What the two lowest rows of each list fetch.
    const std::tuple<const char*, std::string_view, std::int64_t> kinds[] = {
        {sellKind::kHeroes, endpoint::deleteRoles, 35375},
        {sellKind::kEquipment, endpoint::deleteEquipments, 1200},
        {sellKind::kTreasures, endpoint::deleteTreasures, 10000},
        {sellKind::kEquipmentPieces, endpoint::deleteEquipmentPieces2, 5000},
        {sellKind::kItems, endpoint::deleteItems, 16000},
    };
    for (const auto& [kind, path, paid] : kinds) {
        SCOPED_TRACE(kind);
        global().sellType = kind;
        open(scene::kSell);
        tapThenSettle("sureBtn");
        EXPECT_TRUE(shows("还没选择需要出售的物品"));

        // A tap on a chosen row takes it back. Row 1 is tapped three times and ends up chosen, row
        // 0 once, which makes 2.
        for (const int row : {1, 0, 1, 1}) tapRow("price", row);
        EXPECT_EQ(textOf("sumNumber"), "2");
        EXPECT_EQ(textOf("sumMoney"), std::to_string(paid));
        const std::int64_t before = player().money;
        tapThenSettle("sureBtn");
        EXPECT_THAT(sent(path), testing::MatchesRegex("&ids=[0-9]+&ids=[0-9]+&key=25001"));
        // The client's money is compared with the sandbox's amount from before the sale, so both
        // sides have to agree on the price.
        EXPECT_EQ(global().playerInfo.money, before + paid);
        EXPECT_TRUE(shows("出售成功"));
        EXPECT_EQ(textOf("sumMoney"), "0");
        open(scene::kHome);
    }
}

TEST_F(Bag, ChoosingByStarReplacesTheSelection) {
    logIn();
    global().sellType = sellKind::kHeroes;
    open(scene::kSell);
    tapRow("price", 0);
    // Row 0 was chosen by hand, and `star1btn` and the two taps on `allBtn` change the choice
    // again. None of that may remain when three stars are confirmed.
    for (const char* control : {"selectByStar", "star1btn", "allBtn", "allBtn", "star3btn", "确定"})
        tapThenSettle(control);
    EXPECT_EQ(textOf("sumNumber"), "5") << "the veteran's spare heroes of three stars";
}

TEST_F(Bag, APawnTakesExactlyTheChosenObjectsInTheOrderOfTheTaps) {
    // Six pieces make sure that a row is left to tap after the limit of five is reached.
    sandbox::grant(player(), "44101*6");
    logIn();
    open(scene::kPawn);
    const std::vector<Equip> listed = global().playerEquipInfo.getcanResolve();
    tapThenSettle("wujiang");
    tapThenSettle("itemBtn3");
    tapThenSettle("装备");
    for (const int row : {0, 1, 2, 3, 4}) tapRow("objectName", row);
    wheel({160, 240}, -1);
    tapRow("objectName", findAll("objectName").size() - 1);
    EXPECT_TRUE(shows("选择数量已到上限"));
    wheel({160, 240}, 9);
    // Rows 0 to 4 are chosen at this point. Tapping 0, 1, 3 and 4 takes them back and leaves row
    // 2, then the last tap adds row 0 again behind it. The request therefore names row 2 before
    // row 0.
    for (const int row : {0, 1, 3, 4, 0}) tapRow("objectName", row);
    EXPECT_EQ(textOf("number"), "已选择  2/5");
    tapThenSettle("返回");
    EXPECT_EQ(textOf("tips_name1"), listed[2].getName());

    const std::size_t owned = player().equipment.size();
    tapThenSettle("lianhua");
    EXPECT_EQ(sent(endpoint::cardEquipment1),
              fmt::format("&ids={}&ids={}&key=24001", listed[2].getId(), listed[0].getId()));
    EXPECT_EQ(player().equipment.size(), owned - 2);
    EXPECT_FALSE(shows("tips_name1"));
}

TEST_F(Bag, APreciousPawnAsksFirstAndATradeInResetsTheHero) {
    sandbox::grant(player(), "62010*1");
    logIn();
    open(scene::kPawn);
    // The question appears after `lianhua`, and cancelling it must leave the treasure unsent.
    for (const char* control : {"baowu", "lianhua", "取消"}) tapThenSettle(control);
    EXPECT_THAT(transport().requests(endpoint::cardTreasure), IsEmpty());

    // A copy from before the trade-in: its rank gives the price, 60 gold at rank 2 for example,
    // and its id finds the hero again afterwards.
    const RoleInfo hero = global().playerRolesInfo.getcanGrow().at(0);
    tapThenSettle("yijiuhuanxin");
    tapThenSettle("itemBtn6");
    tapRow("objectName", 0);
    tapThenSettle("确认");
    EXPECT_EQ(textOf("resolvegold"), std::to_string(20 + 20 * hero.getRank()));
    tapThenSettle("chongsheng");
    EXPECT_EQ(sent(endpoint::cardRole2), fmt::format("&id={}&key=24001", hero.getId()));
    EXPECT_EQ(global().rolesManager().getRoleById(hero.getId())->getLevel(), 1);
}

TEST_F(Bag, OnlyAWellFormedCodeIsSentAndItPaysOnce) {
    logIn();
    const std::pair<const char*, const char*> attempts[] = {
        {"", "请先输入兑换码！"},
        {"a-", "兑换码输入有误！请重新输入！"},
        {"x", "兑换码长度有误！请重新输入！"},
        {"a+b", "兑换码已经被使用或者不存在，无法使用！"},
        {"XS888", "恭喜您兑换成功！"},
        {"XS888", "该礼包每人只可兑换一次，您无法再次兑换！"},
    };
    for (const auto& [code, toast] : attempts) {
        // An answer may leave a dialog open and the code panel closed, so each round clears the
        // one and reopens the other only when needed.
        if (shows("确认")) tapThenSettle("确认");
        if (!shows("code")) showduihuan(runningScene());
        settle();
        tap("code");
        type(code);
        tapThenSettle("兑换");
        EXPECT_THAT(texts(), Contains(toast));
    }
    // The first three codes are refused by the panel itself, for being empty, for a wrong
    // character and for their length. Only the last three reach the server, including the repeated
    // one.
    EXPECT_EQ(transport().requests(endpoint::duihuanmaUri).size(), 3);
}

class BagAtHeight : public AtHeight<Bag> {};

// The pawn screen's help is as high as its texts where the window has room. Where it must scroll, its foot keeps to
// a whole line and an arrow says that more follows, until the end is in view.
TEST_P(BagAtHeight, ThePawnHelpShowsWholeLines) {
    logIn();
    open(scene::kPawn);
    tapThenSettle("shuoming");
    const SeenNode list = find("entries");
    EXPECT_THAT(cutInBox(list), IsEmpty());
    const auto& view = dynamic_cast<const ScrollView&>(*list.node);
    const bool scrolls = view.contentLength() > list.box.height;
    if (GetParam() >= 1136) {
        EXPECT_FALSE(scrolls) << "the window has room for all of it";
    }
    // At 854 and 960 the help may fit or scroll. Either passes, as long as the arrow agrees with
    // it.
    EXPECT_EQ(shows("moreBelow"), scrolls);
    if (!scrolls) return;
    drag(list.box.centre(), list.box.centre() + Vec2{0, 400});
    wait(2);
    EXPECT_FALSE(shows("moreBelow")) << "at the end";
}

INSTANTIATE_TEST_SUITE_P(Heights, BagAtHeight, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk
