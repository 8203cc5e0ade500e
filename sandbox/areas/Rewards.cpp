// Sign-in, level and login-day gifts, and exchange codes.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addRewardsArea(Registry&) {}

}  // namespace vesk::sandbox
