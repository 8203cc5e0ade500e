// Two replies of the game server that the client carries, so that a battle can be shown without one.
#pragma once

#include <string_view>

#include "net/BattleReplay.h"

namespace vesk::battle {

// In a built-in replay this template stands for the player's leader.
inline constexpr std::int64_t kLeaderPlaceholder = 1;

// A campaign wave; its `replay` is played by a battle that was given none.
std::string_view debugBattle();
// The prologue's two waves, `replay1` and `replay2`.
std::string_view prologuedatas();

BattleReplay builtInReplay(std::string_view reply, std::string_view member);

}  // namespace vesk::battle
