// Contest fights, revenge and the prestige exchange.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addContestArea(Registry&) {}

}  // namespace vesk::sandbox
