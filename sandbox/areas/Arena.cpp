// The arena ladder, its daily payout and the honour exchange.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addArenaArea(Registry&) {}

}  // namespace vesk::sandbox
