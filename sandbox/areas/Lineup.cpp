// Positions, the formation, buddies, worn items, and another player's lineup.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addLineupArea(Registry&) {}

}  // namespace vesk::sandbox
