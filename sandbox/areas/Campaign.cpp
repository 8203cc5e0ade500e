// Normal, elite and special stages, sweeps, star chests and the money tree.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addCampaignArea(Registry&) {}

}  // namespace vesk::sandbox
