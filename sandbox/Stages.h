// What every way of clearing a campaign stage shares: the daily counts, the stars, and what a clear pays.
#pragma once

#include "data/Cells.h"
#include "sandbox/Request.h"

namespace vesk::sandbox {

inline constexpr std::int64_t kEliteStages = 30000;  // the id below the first, under which all their fights count
inline constexpr std::int64_t kSpecialStages = 40000;

struct StageSpoils {
    std::int64_t money = 0, expPoint = 0;
    std::int64_t exp = 0;  // for each level of the player
    std::vector<IdCount> drops = {};
    std::vector<IdCount> bonus = {};

    Json toJson() const;  // a `pveReward`
};

// The stage that the parameters `worldId` and `levelId` name; refuses when there is none.
const ConfigRow& normalStage(const Request& request);
int starsOf(const Player& player, const ConfigRow& stage);

// Whether the player has the stamina, and that many of today's fights left.
bool canAfford(const Player& player, const ConfigRow& stage, int fights = 1);
// Takes the stamina and counts the fight.
void chargeFight(Player& player, const ConfigRow& stage);

StageSpoils rollSpoils(World& world, const ConfigRow& stage, int difficulty, bool isFirstClear = false);
// All but the experience, which is the caller's to add with `addExp`.
std::vector<IdCount> goodsOf(const StageSpoils& spoils);

// Keeps goods for `getNormalWorldReward` to pay. What an earlier fight left unclaimed is paid with them.
void leaveToClaim(Player& player, const std::vector<IdCount>& goods);

}  // namespace vesk::sandbox
