// Treasures: their details, strengthening and refining.
#pragma once

#include "engine/Node.h"

namespace vesk {

void TreasuresStrengthenSceneInit(Node& parent);
void treasuresRankSceneInit(Node& parent);

}  // namespace vesk
