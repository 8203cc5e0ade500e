// Equipment: its list, its details, strengthening and enchanting.
#pragma once

#include "engine/Node.h"

namespace vesk {

void EquipSceneInit(Node& parent);
void EquipStrengthenSceneInit(Node& parent);
void EquipRefineSceneInit(Node& parent);

}  // namespace vesk
