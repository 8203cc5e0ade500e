// Strengthening and refining treasures.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addTreasuresArea(Registry&) {}

}  // namespace vesk::sandbox
