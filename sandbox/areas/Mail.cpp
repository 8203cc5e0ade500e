// The mailbox, page by page.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addMailArea(Registry&) {}

}  // namespace vesk::sandbox
