// The trial tower: floors, lives, resets, timed sweeps and the ranking.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addTowerArea(Registry&) {}

}  // namespace vesk::sandbox
