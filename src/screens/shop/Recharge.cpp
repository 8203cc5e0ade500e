// The recharge popup. Paying, and loading the gold that was bought, are the SDK bridge's business.
#include "base/Log.h"
#include "data/Tables.h"
#include "engine/Assets.h"
#include "frame/SdkUtil.h"
#include "screens/shop/Shop.h"
#include "ui/Bars.h"
#include "ui/Format.h"
#include "ui/Previews.h"
#include "ui/RewardCells.h"
#include "ui/RowList.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

constexpr HandleKey kOrderPlaced = replyKey("ShopScene", 7), kOrderConfirmed = replyKey("ShopScene", 8);
constexpr double kBarSeconds = 0.1;

// The first row of `vipLevels_config` that the recharge has not reached, or else the last.
const ConfigRow& getNextVip(std::int64_t pay) {
    // Relies on rows in rising order of `rmb` and on at least one row. A negative payment counts
    // as 0, so a level that costs nothing is always passed over.
    const auto& levels = tables()["vipLevels_config"].rows();
    for (const ConfigRow& level : levels) {
        if (level.integer("rmb") > std::max<std::int64_t>(pay, 0)) return level;
    }
    return levels.back();
}

// Shows the progress to the next VIP level and the packages on sale. Tapping a package only starts
// the payment; the display changes when a confirmed order is merged and refresh runs again.
class RechargePopup : public Popup {
public:
    explicit RechargePopup(Node* giftTab) : Popup("shop/ui_chongzhi", kMenuPriority - 1), giftTab_(giftTab) {
        closeOnTapBeside();
        onTap(
            "goback", [this] { close(); }, sound::kClose);
        onTap(
            "viewVip", [this] { showPrivileges(); }, sound::kClose);
        onTimelineEnd([this](const std::string&) { tutorial::spotlightAt({10, 7}, *parent(), button("goback")); });
        refresh();
        listenForOrders();
    }

    void close() override {
        // Taken before closing, because the spotlight on the gift tab needs the screen after the
        // popup has left it.
        Node& screen = *parent();
        clearHelpResource();
        Popup::close();
        if (giftTab_) tutorial::spotlightAt({10, 8}, screen, *giftTab_);
    }

private:
    // The parent is fetched first, since the next popup opens on it once this one is closed.
    void showPrivileges() {
        Node& screen = *parent();
        close();
        showVipPermission(screen);
    }

    // A player who has paid nothing sees the offer for the first recharge, anyone else the gift of
    // the next level. The same test decides which bonus the packages show.
    void refresh() {
        const std::int64_t pay = global().playerInfo.pay;
        const ConfigRow& next = getNextVip(pay);
        setNumber("vipLevel", global().playerInfo.vip);
        setText("payText", outOf(pay, next.integer("rmb")));
        bar("progress").runTo(kBarSeconds, percentOf(pay, next.integer("rmb")));
        if (pay > 0) {
            showNextVipGift(next, next.integer("rmb") - pay);
        } else {
            showGift("首冲3倍奖励", firstRechargeReward(), "首冲3倍奖励,首次充值最高赠送1万金币");
        }

        const auto& packages = tables()["recharge_config"].rows();
        showRows(tableView("listParent"), "shop/ui_chongzhi_01", static_cast<int>(packages.size()),
                 [&packages, pay](View& row, int index) { fillPackage(row, packages[index], pay > 0); });
    }

    // The level and its gift pack share a key in two tables, and the pack leads to the item that
    // holds the reward. Past the last level getNextVip still gives the last row, so the missing
    // sum is 0 or less and the text says the maximum is reached.
    void showNextVipGift(const ConfigRow& level, std::int64_t yuanMissing) {
        const ConfigRow& pack = tables()["vipGoods_config"].at(level.key());
        showGift(fmt::format("vip {}奖励", level.text("viplevel")),
                 tables()["items_config"].at(pack.text("item")).text("reward"),
                 yuanMissing <= 0 ? "您的VIP等级已经达到最高上限!!"
                                  : fmt::format("您再充值 {}金币,VIP等级提升为:VIP{}", yuanMissing * kGoldPerYuan,
                                                pack.text("viplevel")));
    }

    void showGift(const std::string& title, const std::string& reward, const std::string& description) {
        setText("title", title);
        setText("desc", description);
        showRewardGrid(node("lparent"), parseRewards(reward), {.abbreviate = true, .centred = true});
    }

    static void fillPackage(View& row, const ConfigRow& package, bool hasPaid) {
        const std::string heap = "shop/gold_" + package.key();
        // A package without a picture of its own falls back to the first heap.
        row.sprite("heap").setPicture(director().assets().hasPicture(heap) ? heap : "shop/gold_1");
        row.setText("packageName", package.text("name"));
        row.setText("baseGold", package.text("baseGold"));
        row.setText("bonus", package.text(hasPaid ? "gift" : "firstGift"));
        row.setText("yuan", package.text("rmb") + "元");
        row.onTap("chongzhi", [&package] { sdkUtil().doPay(package); });
    }

    // For a server that places an order by itself: no request of ours carries the first key.
    void listenForOrders() {
        // Second half of the exchange: the confirmed order is merged first, so that refresh reads
        // the new payment.
        const auto confirmed = [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            TopInit();
            refresh();
            autoDialog(*parent(), "充值成功");
        };
        // First half: the placed order's serial number is sent back to the server, and only the
        // answer to that changes the player's data. The handler is bound to the popup.
        setReplyHandler(kOrderPlaced, bound([this, confirmed](const ReplyEnvelope& reply) {
                            const Query query{{"cooOrderSerial", reply.data["order"]["cooOrderSerial"].text()}};
                            request(*this, endpoint::updateOrder, query, kOrderConfirmed, confirmed);
                        }));
    }

    Handle<Node> giftTab_;
};

}  // namespace

// Appends one more entry to the pack's reward list, in its form of id*count separated by commas: a
// pack with "5*2" would give "5*2,90039*1".
std::string firstRechargeReward() {
    constexpr Tid kPack = 96000, kHeroInvitation = 90039;
    return fmt::format("{},{}*1", tables()["items_config"].at(kPack).text("reward"), kHeroInvitation);
}

// When the popup is already open, the call returns before it touches the tutorial's help, and the
// new giftTab is ignored.
void showRecharge(Node& parent, Node* giftTab) {
    auto& open = client().state<Handle<RechargePopup>>();
    if (open) return log::info("the recharge popup is already open");
    clearHelpResource();
    open = parent.add<RechargePopup>(giftTab);
}

}  // namespace vesk
