// Recruiting, the item shop and the VIP gift packs.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addShopArea(Registry&) {}

}  // namespace vesk::sandbox
