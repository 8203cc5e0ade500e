// The gift for the first recharge.
#include "screens/activities/Pages.h"
#include "screens/shop/Shop.h"
#include "ui/PurchaseChecks.h"
#include "ui/RewardCells.h"

namespace vesk::activities {
namespace {

// The page asks the server nothing when it opens: the claim button is set from the player's data
// already held, enabled once something has been paid and marked as claimed when the gift is gone.
// After that only the reply to claim() changes it.
class FirstPayPage : public View {
public:
    explicit FirstPayPage(Node& screen) : View("activities/ui_p16_01"), screen_(screen) {
        showRewardStrip(node("nodeitem"), parseRewards(firstRechargeReward()), {.centred = true});
        onTap(
            "qianwangchongzhi", [this] { showRecharge(screen_); }, sound::kNone);

        const bool hasPaid = global().playerInfo.pay > 0;
        onTap(
            "lingqujiangli", [this] { claim(); }, sound::kNone)
            .setEnabled(hasPaid);
        // This must follow the setEnabled(hasPaid) above, which would otherwise switch a claimed
        // button on again.
        if (hasPaid && checkFirstReward()) markClaimed();
    }

private:
    void markClaimed() { button("lingqujiangli").setText("已领取").setEnabled(false); }

    void claim() {
        // The button changes inside the reply and not at the tap, so it never says claimed before
        // the server has answered.
        request(*this, endpoint::updateFirstPay, {}, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            showGrantedRewards(screen_, reply.data["reward"]);
            markClaimed();
        });
    }

    Node& screen_;
};

}  // namespace

Page createActivitieFirstPay(Node& screen) {
    return std::make_unique<FirstPayPage>(screen);
}

}  // namespace vesk::activities
