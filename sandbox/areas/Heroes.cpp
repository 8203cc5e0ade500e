// Composing, levelling and ranking up heroes, and the meridian ladder.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addHeroesArea(Registry&) {}

}  // namespace vesk::sandbox
