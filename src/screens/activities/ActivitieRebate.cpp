// The two rebates: tiers of rewards for the gold spent, or recharged, during an event.
#include "data/RowOrder.h"
#include "data/Tables.h"
#include "screens/activities/Pages.h"
#include "ui/ClaimList.h"
#include "ui/RewardCells.h"

namespace vesk::activities {
namespace {

// What tells the two rebates apart: the page's layout, the table of tiers, the verb for the
// titles, and the paths for loading and claiming. RebatePage does the rest alike for both. The
// members only point at their texts, so these must last as long as the page.
struct Rebate {
    const char *layout, *table, *verb;
    std::string_view dataPath, claimPath;
};

constexpr Rebate kConsume{"activities/ui_p16_07", "rewardConsumptions_config", "消费", endpoint::getConsumeRewardData,
                          endpoint::updateConsumeRewardData};
constexpr Rebate kPay{"activities/ui_p16_05", "rewardRecharges_config", "充值", endpoint::getPayRewardData,
                      endpoint::updatePayRewardData};

// The rows are described from total_ and claimed_ whenever the list asks. A reply updates those
// two first and then reloads the list, so loading and claiming share one path.
class RebatePage : public View {
public:
    RebatePage(Node& screen, const Rebate& rebate)
        : View(rebate.layout), screen_(screen), rebate_(rebate), tiers_(rowsById(tables()[rebate.table])) {
        // The rows are set up before any reply, with a total of 0, so every tier that needs gold
        // starts as Later.
        showClaimRows(
            tableView("listParent"), std::ssize(tiers_), [this](int index) { return describe(*tiers_[index]); },
            [this](int index) {
                // A row's index is its place in tiers_, which is const, so it still names the same
                // tier when the tap comes.
                ask(rebate_.claimPath, {{"id", tiers_[index]->key()}});
            });
        onEntered([this] { ask(rebate_.dataPath, {}); });
    }

private:
    ClaimRow describe(const ConfigRow& tier) const {
        const std::int64_t needed = tier.integer("gold");
        // The claimed ids come from the server and are matched with the tier's id, not with its
        // place in the list.
        const bool isClaimed = std::ranges::count(claimed_, tier.integer("id")) > 0;
        return {.title = fmt::format("{}满{}金币可获得", rebate_.verb, needed),
                .reward = tier.text("reward"),
                .state = total_ < needed ? ClaimState::Later
                         : isClaimed     ? ClaimState::Claimed
                                         : ClaimState::Claimable,
                .note = fmt::format("({}/{})", total_, needed),
                .abbreviate = false};
    }

    void ask(std::string_view path, const Query& query) {
        request(*this, path, query, [this](const ReplyEnvelope& reply) {
            const Json& data = reply.data;
            setGlobalData(data);
            // A reply may leave out the count or the rewards, and the last known values then
            // stand. Rewards that are present replace the whole list of claimed ids.
            total_ = data["count"].integer(total_);
            if (data["rewards"].present()) claimed_ = parseIdList(data["rewards"].text());
            // Only after total_ and claimed_ are set, since describe() reads both.
            tableView("listParent").reloadInPlace();
            if (data["endTime"].present()) {
                setText("timeTTF", eventDates(data));
                show("visibleNode");
            }
            showGrantedRewards(screen_, data["message"]);
        });
    }

    Node& screen_;
    // A reference, so the page must be given a Rebate that outlives it, as kConsume and kPay do.
    const Rebate& rebate_;
    const std::vector<const ConfigRow*> tiers_;
    std::int64_t total_ = 0;
    std::vector<std::int64_t> claimed_;
};

}  // namespace

Page createActivitieConsume(Node& screen) {
    return std::make_unique<RebatePage>(screen, kConsume);
}
Page createActivitiePay(Node& screen) {
    return std::make_unique<RebatePage>(screen, kPay);
}

}  // namespace vesk::activities
