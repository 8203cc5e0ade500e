// The campaign: the world list and the world map.
#pragma once

#include "engine/Node.h"

namespace vesk {

void mapSelectSceneInit(Node& parent);
void mapDetailSceneInit(Node& parent);

}  // namespace vesk
