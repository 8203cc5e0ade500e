/*
 * Drives the shop's item, gift pack and recharge screens by taps and checks both the requests sent
 * and what the screen then shows. `player()` is the server's side of the account and `global()`
 * the client's copy, which replies bring up to date. Tests therefore set up `player()` before they
 * log in, and some hold back or empty a reply to see what the client does without it.
 */
#include "net/Services.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

class Purchase : public Scenario {
protected:
    // Logs in as well, so whatever the client should know from the start must be set before this
    // call.
    void openShopAt(std::string_view button) {
        logIn();
        open(scene::kShop);
        tapThenSettle(button);
    }
};

TEST_F(Purchase, BuysAnItemAtRisingPricesUpToItsDailyCap) {
    player().gold = 289;
    player().vip = 8;  // ten stamina pills a day
    // Seven of the ten are used up, so "+10" below stops at 3. Those last three cost 290 together,
    // one more than the gold at hand.
    player().variableBuyItem[8] = 7;
    openShopAt("daoju");
    tapInRow("体力丹", "buyBtn");
    tap("+10");
    EXPECT_EQ(textOf("buycount"), "3");
    EXPECT_EQ(textOf("money"), "290");
    tapThenSettle("确认");
    EXPECT_TRUE(shows("金币不足，快去充值"));

    // The client already has its copy of the gold, so both sides must change. The dialog is still
    // open and takes a second confirmation.
    player().gold = global().playerInfo.gold = 290;
    const float rowY = findAll("体力丹").front().box.y;
    tapThenSettle("确认");
    EXPECT_EQ(sent(endpoint::buyItem), "&goodId=8&count=3&key=5001");
    EXPECT_TRUE(shows("成功购买 体力丹  3个"));
    EXPECT_EQ(textOf("gold"), "0");
    // Refilling the list after the purchase must not scroll it.
    EXPECT_FLOAT_EQ(find("体力丹").box.y, rowY);
    EXPECT_TRUE(shows("今日还可购买 0 次"));
    tapInRow("体力丹", "buyBtn");
    EXPECT_TRUE(shows("该物品的购买次数已用完"));

    clock().advanceSeconds(kSecondsPerDay);
    open(scene::kHome);
    open(scene::kShop);
    tapThenSettle("daoju");
    tapInRow("体力丹", "buyBtn");
    // On the new day the count starts again, and with it the price: one pill costs 20.
    EXPECT_EQ(textOf("money"), "20");
}

TEST_F(Purchase, SellsEachGiftPackOnceToThoseOfItsLevel) {
    player().vip = 1;
    player().gold = 50;
    player().variableBuyGift.clear();
    openShopAt("libao");
    // At VIP 1 the list reaches as far as the VIP 3 pack, which can be seen but not bought; the
    // VIP 4 pack has no row to scroll to.
    EXPECT_ANY_THROW(scrollTo("VIP4礼包"));
    tapInRow("VIP3礼包", "goumai");
    EXPECT_TRUE(shows("vip等级不足，快去充值"));

    tapInRow("VIP1礼包", "goumai");
    EXPECT_EQ(sent(endpoint::buyGift), "&goodId=2&key=5002");
    EXPECT_TRUE(shows("成功购买VIP1礼包"));
    EXPECT_FALSE(find("已购买").enabled);
    EXPECT_EQ(player().stacks[95001], 1);
    tapInRow("VIP0礼包", "goumai");
    EXPECT_TRUE(shows("金币不足，快去充值"));

    tapInRow("VIP1礼包", "iconbtn");
    EXPECT_TRUE(shows("招募令"));
}

TEST_F(Purchase, AGiftPackBoughtFarDownStaysInView) {
    player().vip = 10;
    player().gold = 100000;
    player().variableBuyGift.clear();
    openShopAt("libao");
    tapInRow("VIP10礼包", "goumai");
    EXPECT_TRUE(shows("已购买"));
}

TEST_F(Purchase, AReplyWithoutDataAnnouncesNothing) {
    player().gold = 100000;
    player().variableBuyGift.clear();
    // These replies arrive without the fields that a purchase or a draw would report.
    for (const std::string_view path : {endpoint::buyGift, endpoint::buyItem, endpoint::recruit1}) {
        transport().answerEnvelope(path, Json::object());
    }
    player().stacks[90031] = 1;
    openShopAt("zhaojiang1");
    EXPECT_FALSE(shows("继续招募"));

    tapThenSettle("libao");
    tapInRow("VIP0礼包", "goumai");
    tapThenSettle("daoju");
    tapInRow("体力丹", "buyBtn");
    tapThenSettle("确认");
    // Shows that the purchase was really sent, and that the empty reply did not make the client
    // send it again.
    EXPECT_EQ(transport().requests(endpoint::buyItem).size(), 1);
    EXPECT_FALSE(showsTextWith("成功购买"));
}

class Recharge : public Purchase, public testing::WithParamInterface<const char*> {};

TEST_P(Recharge, CreditsOnlyWhatTheServerReports) {
    settings().channel = GetParam();
    player().gold = player().pay = player().vip = 0;
    openShopAt("chongzhi");
    EXPECT_EQ(textOf("title"), "首冲3倍奖励");
    EXPECT_EQ(textOf("payText"), "0/10");
    EXPECT_TRUE(shows("名侠拜帖"));

    // A finger that slides 12 units off its starting point is dragging the list, so it must not
    // start a payment.
    const Vec2 button = find("chongzhi").touchPoint;
    drag(button, button + Vec2{0, 12});
    settle();
    EXPECT_TRUE(channel().commands("sdkPay").empty());

    // The channel's word alone brings no gold.
    native(std::string(sdkEvent::kPaid), "desktop$1");
    settle();
    EXPECT_EQ(global().playerInfo.gold, 0);

    tapInRow("500金币", "chongzhi");
    // The comparison yields 0 or 1: only the "levono" flow places an order with the server first.
    EXPECT_EQ(transport().requests(endpoint::insertOrder).size(), GetParam() == std::string("levono"));
    EXPECT_EQ(global().playerInfo.gold, 0);
    tapThenSettle("确认");
    // The first recharge pays threefold: 3 * 500 = 1500.
    EXPECT_EQ(textOf("gold"), "1500");
    EXPECT_EQ(textOf("payText"), "0/10") << "the open popup was filled when it opened";

    tapThenSettle("goback");
    tapThenSettle("chongzhi");
    EXPECT_EQ(textOf("title"), "vip 3奖励");
    // The 500 gold counted as 50 towards the VIP level. Another 50 are missing from 100, which at
    // the same rate is the 500 gold named in the description.
    EXPECT_EQ(textOf("payText"), "50/100");
    EXPECT_EQ(textOf("desc"), "您再充值 500金币,VIP等级提升为:VIP3");
    EXPECT_TRUE(shows("5"));  // the small bonus has replaced the first one
}

INSTANTIATE_TEST_SUITE_P(BothPayFlows, Recharge, testing::Values("baidu", "levono"));

TEST_F(Purchase, BrowsesTheVipLevelsFromTheTop) {
    player().vip = 10;
    player().pay = 25000;
    openShopAt("chongzhi");
    EXPECT_EQ(textOf("desc"), "您的VIP等级已经达到最高上限!!");
    EXPECT_EQ(textOf("title"), "vip 10奖励");

    tapThenSettle("查看VIP权限");
    EXPECT_FALSE(shows("goback"));
    EXPECT_EQ(textOf("ProgressStrengttf"), "25000/20000");
    tap("btn2");
    EXPECT_EQ(textOf("showVipTTF"), "VIP 10");
    // Ten taps lead from level 10 to 0; the eleventh must change nothing.
    for (int taps = 0; taps < 11; ++taps) tap("btn1");
    EXPECT_EQ(textOf("viplibaottf"), "v0礼包");
    EXPECT_TRUE(shows("2万"));
}

TEST_F(Purchase, AReplyThatOutlivesTheShopIsStillMerged) {
    openShopAt("libao");
    transport().hold(endpoint::buyGift);
    tapInRow("VIP1礼包", "goumai");
    open(scene::kHome);
    // The reply comes in when the shop is already gone: its data must still reach `global()`, but
    // no message may appear on the home screen.
    transport().release();
    wait(0.5);
    EXPECT_TRUE(global().variableBuyGift.contains(2));
    EXPECT_FALSE(showsTextWith("成功购买"));
}

}  // namespace
}  // namespace vesk
