// A player as the state file holds it.
#pragma once

#include "sandbox/Player.h"

namespace vesk::sandbox {

Json savePlayer(const Player& player);
// A member that the file lacks keeps its default, so an older file still loads.
Player loadPlayer(const Json& json);

}  // namespace vesk::sandbox
