// What waits for the player: the tests behind the home screen's glows and its online reward. Times are in seconds.
#pragma once

#include <cstdint>

namespace vesk {

class Clock;
class ConfigRow;
class PlayerState;

constexpr int kSignInLevel = 13;

bool canSignIn(const PlayerState& player, const Clock& clock, std::int64_t now);
bool hasLevelGift(const PlayerState& player);
bool hasLoginGift(const PlayerState& player);

// The row of `rewardOnlineTime_config` on offer; null when all are taken, or before the login record has come.
const ConfigRow* offeredOnlineReward(const PlayerState& player);
double onlineRewardDueTime(const PlayerState& player, const ConfigRow& offer);

}  // namespace vesk
