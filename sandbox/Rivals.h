// What the arena, the contest and the grab share.
#pragma once

#include "data/PvpRules.h"
#include "sandbox/Fight.h"

namespace vesk::sandbox {

// The templates of the lineup, "19002;11001;0;0;0;0".
std::string teamText(const Player& player);

// A troop at the player's level. It has no lineup to look at, so the replay names no opponent.
PvpReplay fightTroop(World& world, const Player& player, std::int64_t troopId);

// Pays for a fight that has been fought, and gives the `replay` and `reward` of its reply.
Json settleFight(World& world, Player& player, const PvpReplay& fight, bool tookPiece = false);

// Tells a defender what happened; bots read no mail. `loss` is a new rank, a score or a piece, as the type has it.
void sendBattleMail(World& world, Id defender, int type, const Player& attacker, std::int64_t loss = 0);

// A day's reward for a rank: it waits among the pending rewards, and a mail tells of its silver.
void payRankReward(World& world, Player& player, PendingRewardType type, std::int64_t rank, const std::string& reward);

}  // namespace vesk::sandbox
