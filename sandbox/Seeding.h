// What players start with: the new player, the veteran and the bots.
#pragma once

#include "sandbox/World.h"

namespace vesk::sandbox {

// This user needs no role creation: past the tutorial, rich, and with something in every list.
inline constexpr std::string_view kVeteranUser = "veteran";
inline constexpr Tid kFirstLeaderTid = 19001;

// These two also run the areas' hooks.
Player& createPlayer(World& world, const std::string& user, std::string name, Tid leaderTid);
Player& createVeteran(World& world);

// Cheap ways to choose among bots without making them.
std::string botName(const Tables& tables, int number);
int botLevel(int number);

// The same for the same seed, whenever it is made.
Player makeBot(const Tables& tables, int number, std::uint64_t seed);

}  // namespace vesk::sandbox
