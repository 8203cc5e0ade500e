// The trial tower.
#pragma once

#include "engine/Node.h"

namespace vesk {

void TowerSceneInit(Node& parent);

}  // namespace vesk
