#include "screens/equip/Equipment.h"

namespace vesk {

void EquipSceneInit(Node&) {}
void EquipStrengthenSceneInit(Node&) {}
void EquipRefineSceneInit(Node&) {}

}  // namespace vesk
