// Event windows, first recharge, the grow plan, meals, the mystery shop, rebates and digs.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addActivitiesArea(Registry&) {}

}  // namespace vesk::sandbox
