// World and guild chat.
#pragma once

#include "engine/Node.h"

namespace vesk {

// Does nothing while the chat is open.
void showChat(Node& parent);

}  // namespace vesk
