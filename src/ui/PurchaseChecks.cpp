/*
 * Answers from the global player data alone, without a request, so an answer is as recent as the
 * data last merged there.
 */
#include "ui/PurchaseChecks.h"

#include "frame/Client.h"
#include "ui/Prompts.h"

namespace vesk {
namespace {

constexpr std::int64_t kFirstRechargeClaimed = 1003, kGrowPlanBought = 1001;

}  // namespace

bool checkFirstReward() {
    return global().variableEverInfo.contains(kFirstRechargeClaimed);
}
bool checkGrowIsBuy() {
    return checkGrowItem(kGrowPlanBought);
}
bool checkGrowItem(std::int64_t id) {
    return global().variableGrowPlan.contains(id);
}

bool checkGold(std::int64_t price, Node& parent) {
    // Gold equal to the price is enough. Nothing is deducted here.
    if (global().playerInfo.gold >= price) return true;
    autoDialog(parent, "金币不足");
    return false;
}

}  // namespace vesk
