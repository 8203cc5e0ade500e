// The lineup.
#pragma once

#include "engine/Node.h"

namespace vesk {

void campSceneInit(Node& parent);
// Fetches another player's lineup and shows it, read-only, over `parent`.
void showPlayerLineup(Node& parent, std::int64_t playerId);

}  // namespace vesk
