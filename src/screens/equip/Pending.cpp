#include "screens/equip/Equipment.h"

namespace vesk {

void EquipSceneInit(Node&) {}

}  // namespace vesk
