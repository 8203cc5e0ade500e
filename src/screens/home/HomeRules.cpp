/*
 * Decides from the player's record, the config tables and the time passed in whether a sign-in, a
 * gift or an online reward is waiting. The functions keep no state of their own, so callers ask
 * again after a claim.
 */
#include "screens/home/HomeRules.h"

#include <algorithm>

#include "base/Clock.h"
#include "model/PlayerState.h"

namespace vesk {
namespace {

constexpr int kFirstOnlineReward = 4001;

bool hasUnclaimedRow(const ConfigTable& gifts, std::string_view column, std::int64_t reached,
                     const VariableBuyInfo& claimed) {
    return std::ranges::any_of(gifts.rows(), [&](const ConfigRow& gift) {
        return gift.integer(column) <= reached && !claimed.contains(gift.integer("id"));
    });
}

}  // namespace

bool canSignIn(const PlayerState& player, const Clock& clock, std::int64_t now) {
    if (player.playerInfo.getLevel() < kSignInLevel || !player.loginInfo.present()) return false;
    // signTime is in milliseconds, `now` in seconds. Calendar days are compared, not elapsed
    // hours: signing in at 23:50 allows another at 00:10.
    return clock.localDay(player.loginInfo["signTime"].integer() / 1000) != clock.localDay(now);
}

bool hasLevelGift(const PlayerState& player) {
    return hasUnclaimedRow(player.tables()["rewardLevels_config"], "level", player.playerInfo.getLevel(),
                           player.variableLevel);
}

bool hasLoginGift(const PlayerState& player) {
    return hasUnclaimedRow(player.tables()["rewardLogins_config"], "day", player.loginInfo["loginCount"].integer(),
                           player.variableLogin);
}

const ConfigRow* offeredOnlineReward(const PlayerState& player) {
    if (!player.loginInfo.present()) return nullptr;
    const int taken = player.loginInfo["onlineCount"].smallInteger();
    // Rows are looked up by consecutive ids: after 2 rewards taken, row 4003 is on offer.
    return player.tables()["rewardOnlineTime_config"].find(kFirstOnlineReward + taken);
}

double onlineRewardDueTime(const PlayerState& player, const ConfigRow& offer) {
    // Both terms are in milliseconds; the sum is brought to seconds.
    return (player.loginInfo["onlineTime"].number() + offer.number("oltime")) / 1000;
}

}  // namespace vesk
