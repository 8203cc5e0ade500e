// The two kinds of side in a fight, a player's lineup and a troop of the tables, as figures to fight with.
#pragma once

#include "data/Tables.h"
#include "sandbox/Player.h"

namespace vesk::sandbox {

inline constexpr int kStartingRage = 2;

struct Fighter {
    int entry = 1;  // the battle position: 1 to 3 in front, 4 to 6 behind
    Tid tid = 0;
    std::int64_t hp = 1, atk = 0, pdef = 0, mdef = 0;
    int rage = kStartingRage;
    Counters properties = {};  // the finer properties of `rolePoints_config`, by id
    bool passive = false;      // never acts, as the money tree
};

using Side = std::vector<Fighter>;

// In the player's formation, with the stats that the lineup screen shows, plus talents and `lineupEffects`.
Side lineupSide(const Tables& tables, const Player& player);

struct TroopOptions {
    int level = 0;                     // in place of the units' own
    const ConfigRow* scale = nullptr;  // a row of `regulationMonster_config`
    const Player* ally = nullptr;      // whose leader the unit "1" stands for, in a troop on the player's side
};

// A row of `gameTroops_config`; a troop group names one in `enemy` and in `npc`.
Side troopSide(const Tables& tables, std::int64_t troopId, const TroopOptions& options = {});

// The scale of a world's stages at difficulty 1 to 3; null where the units fight as they are.
const ConfigRow* troopScale(const Tables& tables, std::int64_t worldId, int difficulty);

std::int64_t fightValue(const Side& side);
std::int64_t fightValue(const Tables& tables, const Player& player);

}  // namespace vesk::sandbox
