// The grow plan: bought once, it pays gold at each of its levels.
#include "data/RowOrder.h"
#include "data/Tables.h"
#include "screens/activities/Pages.h"
#include "screens/shop/Shop.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"
#include "ui/PurchaseChecks.h"
#include "ui/RewardCells.h"
#include "ui/RowList.h"

namespace vesk::activities {
namespace {

// The price is in gold; kFromVip is the lowest VIP level at which the buy button is enabled.
constexpr int kPrice = 1000, kFromVip = 2;

// Purchase and claims are both read from the global data, and the page keeps no copy. Each reply
// therefore stores its data first and then has the list fill its rows again.
class GrowPage : public View {
public:
    explicit GrowPage(Node& screen) : View("activities/ui_p16_02"), screen_(screen) {
        onTap(
            "chongzhi", [this] { showRecharge(screen_); }, sound::kNone);
        onTap(
            "goumai", [this] { buy(); }, sound::kNone)
            .setEnabled(global().playerInfo.vip >= kFromVip);
        // After the VIP test above, so that a plan already bought leaves the button disabled at
        // any level.
        if (checkGrowIsBuy()) markBought();
        showRows(list(), "activities/grow_row", rowsById(tables()["rewardGrows_config"]),
                 [this](View& row, const ConfigRow* step) { fill(row, *step); });
    }

private:
    TableView& list() const { return tableView("shopParent"); }
    void markBought() { button("goumai").setText("已购买").setEnabled(false); }

    void fill(View& row, const ConfigRow& step) {
        // A row has room for one reward, so only the first entry is shown; a step is expected to
        // have at least one.
        const IdCount gold = parseRewards(step.text("reward")).at(0);
        const bool isReached = global().playerInfo.getLevel() >= step.integer("level");
        const bool isClaimed = isReached && checkGrowItem(step.integer("id"));
        showIcon(row.node("icon"), gold.id);
        row.setText("promise", fmt::format("到{}级可领取 {}金币", step.text("level"), gold.count));
        // Claiming needs the level, the plan and a step not yet claimed. A player of level 32
        // without the plan sees the level 30 step as 领取, but disabled. The tap keeps a reference
        // to the step, so the table's row must outlive the list.
        row.onTap("lingqu", [this, &step] { claim(step); })
            .setText(isClaimed ? "已领取" : "领取")
            .setEnabled(isReached && !isClaimed && checkGrowIsBuy());
    }

    void buy() {
        // Only the gold is tested here; the VIP level was judged when the constructor set the
        // button.
        if (!checkGold(kPrice, screen_)) return;
        request(*this, endpoint::insertGrowPlan, {}, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            autoDialog(screen_, "成功购买成长计划");
            markBought();
            // Every row's button depends on checkGrowIsBuy(), so steps already reached become
            // claimable only when the rows are filled again.
            list().reload();
        });
    }

    void claim(const ConfigRow& step) {
        // The reply still uses the step for its reward panel, so the reference must hold until the
        // answer arrives.
        request(*this, endpoint::updateGrowPlan, {{"rewardId", step.key()}}, [this, &step](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            showRewardPanel(screen_, step.text("reward"));
            list().reloadInPlace();
        });
    }

    Node& screen_;
};

}  // namespace

Page createActivitieGrow(Node& screen) {
    return std::make_unique<GrowPage>(screen);
}

}  // namespace vesk::activities
