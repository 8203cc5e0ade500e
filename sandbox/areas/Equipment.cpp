// Composing, strengthening and enchanting equipment.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addEquipmentArea(Registry&) {}

}  // namespace vesk::sandbox
