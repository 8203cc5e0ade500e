// The fight simulator behind the campaign, the tower and PvP: two sides in, a replay out.
#pragma once

#include "net/BattleReplay.h"
#include "sandbox/Sides.h"
#include "sandbox/World.h"

namespace vesk::sandbox {

struct FightOptions {
    int maxTurns = kMaxTurns;  // the own side loses when they run out
    bool enemyFirst = false;
};

BattleReplay fight(const Tables& tables, Random& random, const Side& own, const Side& enemy, FightOptions options = {});

// The side with the higher fight value moves first; at equal values the player. Send it with `toJson()`.
PvpReplay pvpFight(World& world, const Player& player, const Side& enemy, Id opponentId);
PvpReplay pvpFight(World& world, const Player& player, const Player& opponent);

// Pays out one arena, contest or grab fight, and gives the `reward` member of its reply. The experience is
// `expPerLevel` times the player's level. Of the three boxes the first is granted, after a win only.
Json settlePvpFight(World& world, Player& player, bool won, std::int64_t money, int expPerLevel,
                    bool tookPiece = false);

}  // namespace vesk::sandbox
