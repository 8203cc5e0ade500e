// Fights against other players: the hub, the arena, the contest and the treasure grab.
#pragma once

#include "engine/Node.h"

namespace vesk {

void PVPSceneInit(Node& parent);
void RingSceneInit(Node& parent);
void ContestSceneInit(Node& parent);
void grapSceneInit(Node& parent);

}  // namespace vesk
