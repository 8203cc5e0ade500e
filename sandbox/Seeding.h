// What players start with: the new player, the veterans and the bots.
#pragma once

#include "sandbox/World.h"

namespace vesk::sandbox {

inline constexpr Tid kFirstLeaderTid = 19001;

// A guild's place for each veteran: one leads a guild, one belongs to a bot's, one has none and may found or join one.
enum class GuildStanding { Leader, Member, None };

// Users who need no role creation: past the tutorial, rich, and with something in every list. Each holds a rank
// of the arena's ladder of their own, so that all of them can play in one world.
struct Veteran {
    std::string_view user;
    std::string_view name;
    GuildStanding guild;
    int arenaRank;
};
inline constexpr Veteran kVeterans[] = {
    {"veteran", "云中老镖头", GuildStanding::Leader, 18},
    {"member", "长风小镖师", GuildStanding::Member, 23},
    {"drifter", "独行客", GuildStanding::None, 27},
};
// Null for any other user.
const Veteran* findVeteran(std::string_view user);

// These two also run the areas' hooks.
Player& createPlayer(World& world, const std::string& user, std::string name, Tid leaderTid);
Player& createVeteran(World& world, const Veteran& veteran);

// Cheap ways to choose among bots without making them.
std::string botName(const Tables& tables, int number);
int botLevel(int number);

// The same for the same seed, whenever it is made.
Player makeBot(const Tables& tables, int number, std::uint64_t seed);

}  // namespace vesk::sandbox
