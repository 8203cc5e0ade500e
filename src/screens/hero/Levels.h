// The arithmetic of levelling a hero: what an amount of experience buys, and which heroes may be fed to it.
#pragma once

#include "model/RoleInfo.h"

namespace vesk::hero {

inline constexpr std::size_t kMostFed = 5;
inline constexpr int kMostLevelsAtOnce = 5;

struct LevelsBought {
    int gain = 0;
    int level = 0;
    std::int64_t exp = 0;   // within that level
    std::int64_t need = 0;  // to pass it
};

// The count stops on reaching the player's level, and at the end of the table.
LevelsBought getTotalAddLevel(const PlayerState& state, const RoleInfo& hero, std::int64_t amount);
std::int64_t missingExp(const RoleInfo& hero);
// How many levels "升级5次" asks for.
int levelsForAllPoints(const PlayerState& state, const RoleInfo& hero);

// The free heroes below 4 stars, best first.
std::vector<RoleInfo> feedCandidates(const PlayerState& state, InstanceId eater);
// The five of them that are missed least.
std::vector<RoleInfo> cheapestFeed(const PlayerState& state, InstanceId eater);
std::int64_t feedValue(const std::vector<RoleInfo>& cards);

}  // namespace vesk::hero
