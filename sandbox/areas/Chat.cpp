// The world channel.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addChatArea(Registry&) {}

}  // namespace vesk::sandbox
