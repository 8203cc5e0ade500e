// Using items, bag places, selling, pawning and trading in.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addBagArea(Registry&) {}

}  // namespace vesk::sandbox
