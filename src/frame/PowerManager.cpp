/*
 * Counts the energies up on the server's clock. Each call builds a short-lived Energy whose
 * references point into the player's info, so regenerate writes there directly, while the waiting
 * times are worked out from the same fields without changing them.
 */
#include "frame/PowerManager.h"

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "frame/Hooks.h"
#include "frame/HttpUtil.h"

namespace vesk {
namespace {

constexpr int kBaseEnergyCap = 20;
constexpr std::int64_t kMsPerMinute = 60'000;

// One of the player's energies.
struct Energy {
    int& value;
    std::int64_t& recoverTime;
    int cap;
    std::int64_t periodMs;

    // A value above the cap gives 0, not a negative number, so a surplus is kept and nothing
    // regenerates.
    std::int64_t missing() const { return std::max<std::int64_t>(0, std::int64_t{cap} - value); }
    std::int64_t elapsedMs() const { return getServerTime() * 1000 - recoverTime; }
    std::int64_t untilNext() const { return missing() > 0 ? std::max<std::int64_t>(0, periodMs - elapsedMs()) : 0; }
    // With 147 of 150 stamina and 2 of 6 minutes gone, 3 points are missing: two full periods plus
    // the remaining 4 minutes make 16 minutes.
    std::int64_t untilFull() const { return missing() > 0 ? (missing() - 1) * periodMs + untilNext() : 0; }

    // Gives the points that were due when more were due than the cap allowed.
    std::optional<std::int64_t> regenerate() const {
        if (missing() == 0 || elapsedMs() <= periodMs) return std::nullopt;
        const std::int64_t due = elapsedMs() / periodMs, points = std::min(due, missing());
        // Moves on by whole periods only, so the rest counts towards the next point: 13 minutes at
        // 6 per point give 2 points and leave 1 minute.
        recoverTime += points * periodMs;
        value += static_cast<int>(points);
        hooks().refreshTopBar();
        return due > points ? std::optional(due) : std::nullopt;
    }
};

Energy stamina() {
    PlayerInfo& player = global().playerInfo;
    return {player.energy1, player.recoverTime1, PowerManager::kStaminaCap, 6 * kMsPerMinute};
}

Energy secondEnergy() {
    PlayerInfo& player = global().playerInfo;
    return {player.energy2, player.recoverTime2, PowerManager::energyCap(), 15 * kMsPerMinute};
}

}  // namespace

int PowerManager::energyCap() {
    return kBaseEnergyCap + global().famousSoliderInfo.getAdditionalPhisicalPower();
}

void PowerManager::update() {
    if (!global().hasPlayer()) return;
    stamina().regenerate();
    if (const auto due = secondEnergy().regenerate()) log::info("耐力恢复超过上限。。{}", *due);
}

std::int64_t PowerManager::getCuurentPhisicalRecoverTime() {
    return stamina().untilNext();
}
std::int64_t PowerManager::getTotalPhisicalRecoverTime() {
    return stamina().untilFull();
}
std::int64_t PowerManager::getCuurentEnergyTime() {
    return secondEnergy().untilNext();
}
std::int64_t PowerManager::getTotalEnergyTime() {
    return secondEnergy().untilFull();
}

}  // namespace vesk
