// The mystery shop: goods that sell once each, renewed at every even hour or for a price.
#include "base/Clock.h"
#include "data/Tables.h"
#include "screens/activities/Pages.h"
#include "ui/BagCheck.h"
#include "ui/Format.h"
#include "ui/Icons.h"
#include "ui/RewardCells.h"
#include "ui/RowList.h"

namespace vesk::activities {
namespace {

// The stock lasts two hours, which is also the countdown's value until the first reply sets the
// real one.
constexpr std::int64_t kStockSeconds = 2 * kSecondsPerHour;
constexpr int kRefreshPrice = 20;

// The hour's parity tells whether one or two hours remain. At 13:20:30 it is 7200 - 3600 - 1200 -
// 30 = 2370 seconds, up to 14:00. On an even hour exactly it gives the full 7200 and never 0.
std::int64_t secondsToNextEvenHour() {
    const CivilTime now = client().services.clock.localTime(getServerTime());
    return kStockSeconds - (now.hour % 2) * kSecondsPerHour - now.minute * kSecondsPerMinute - now.second;
}

// Loading, buying and refreshing all go through ask(), whose reply renews the purse, the countdown
// and, when it brings goods, the rows. Between replies the countdown runs on the page's own ticks.
class MysteryPage : public View {
public:
    explicit MysteryPage(Node& screen) : View("activities/ui_p16_04"), screen_(screen) {
        onTap("refreshBtn", [this] { refresh(); });
        onTap(
            "lianhua", [] { switchScene(scene::kPawn); }, sound::kNone);
        showPurse();
        showCountdown();
        ask(endpoint::getMysteryShop);
        // Once the time is up, every tick asks again until a reply has set it anew.
        every(1, [this] {
            // The countdown may stand at 0 for one tick; the request goes out on the tick that
            // takes it to -1.
            if (--countdown_ < 0) ask(endpoint::getMysteryShop);
            showCountdown();
        });
    }

private:
    void showCountdown() { setText("shuaxinLeftTimeCount", getTimeString(countdown_)); }

    void showPurse() {
        setNumber("shuaxinCount", global().cardItemsInfo.getShuaxinCMDCount());
        setNumber("expPointText", global().playerInfo.shopPoint);
    }

    void ask(std::string_view path, const Query& query = {}) {
        // The path is captured as a view, so its text has to live until the reply, which compares
        // it to tell a purchase from the other requests.
        request(*this, path, query, [this, path](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            countdown_ = secondsToNextEvenHour();
            // A reply without the count leaves the last known one in place, since refresh()
            // measures it against the allowance.
            refreshCount_ = reply.data["refreshCount"].integer(refreshCount_);
            showPurse();
            showCountdown();
            // A reply without goods leaves the rows as they are; the purse and the countdown have
            // been renewed by then.
            if (!reply.data["goods"].isArray()) return;
            // Only a purchase keeps the list's place, because the player is still looking at the
            // same stock.
            showRows(tableView("shopParent"), "activities/ui_p16_04_01", reply.data["goods"].items(),
                     [this](View& row, const Json& good) { fill(row, good); },
                     {.keepPlace = path == endpoint::buyMysteryShop, .firstAtBottom = true});
        });
    }

    void fill(View& row, const Json& good) {
        const bool isSold = good["sold"].integer() == 1;
        // The good carries two ids: goodId finds its row in the table, while id names it in the
        // purchase request.
        const ConfigRow* offer = tables()["shopGoods_config"].find(good["goodId"].text());
        row.setText("timesLeft", isSold ? "兑换次数:0次" : "兑换次数:1次");
        row.button("buyBtn").setEnabled(offer && !isSold);
        row.show("good", offer != nullptr);
        // A good that the table does not know has its button disabled and its contents hidden, and
        // must stop here, since everything below reads the offer.
        if (!offer) return;

        const IdCount reward = parseRewards(offer->text("reward")).at(0),
                      cost = parseRewards(offer->text("cost")).at(0);
        showIcon(row.node("icon"), reward.id);
        showName(row.label("goodName"), reward.id);
        // A single piece goes without a number; the empty text also clears what the label held
        // before.
        row.setText("count", reward.count > 1 ? std::to_string(reward.count) : "");
        row.setText("costName", global().iconManager().getInfoByTid(cost.id).name + ":");
        row.setNumber("cost", cost.count);
        // 积分 wears the picture that it has wherever it is paid out.
        row.sprite("costMark")
            .setPicture(cost.id == CurrencyTid::kShopPoint ? std::to_string(cost.id) : "theme/mark_gold");
        row.onTap(
            "iconbtn", [this, reward] { getObjDetailByTid(reward.id, screen_); }, sound::kNone);
        // The id and the cost are captured by value, so a later tap does not depend on the reply's
        // data.
        row.onTap("buyBtn", [this, cost, id = good["id"].text()] { buy(id, cost); });
    }

    void buy(const std::string& id, IdCount cost) {
        if (checkBagIsFull(screen_)) return;
        // Every cost that is not in points is measured against the gold.
        const bool inPoints = cost.id == CurrencyTid::kShopPoint;
        const std::int64_t held = inPoints ? global().playerInfo.shopPoint : global().playerInfo.gold;
        if (held < cost.count) return autoDialog(screen_, inPoints ? "积分不足" : "金币不足");
        ask(endpoint::buyMysteryShop, {{"id", id}});
    }

    void refresh() {
        // Either means is enough: no refresh items and 19 gold is refused, while 20 gold, or one
        // item and no gold, passes. The request does not say which is to be spent.
        if (global().cardItemsInfo.getShuaxinCMDCount() <= 0 && global().playerInfo.gold < kRefreshPrice) {
            return autoDialog(screen_, "钱不够，请前去充值！");
        }
        if (refreshCount_ >= vipAllowance("refresh")) return autoDialog(screen_, "您的今日刷新次数已用完！");
        ask(endpoint::updateMysteryShop);
    }

    Node& screen_;
    // refreshCount_ starts at 0, so before the first reply the daily limit stops a refresh only if
    // the allowance itself is 0.
    std::int64_t countdown_ = kStockSeconds, refreshCount_ = 0;
};

}  // namespace

Page createActivitieMystery(Node& screen) {
    return std::make_unique<MysteryPage>(screen);
}

}  // namespace vesk::activities
