// Robbing and combining treasure pieces, and the truce.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addGrabArea(Registry&) {}

}  // namespace vesk::sandbox
