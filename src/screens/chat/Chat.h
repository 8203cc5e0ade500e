// World and guild chat.
#pragma once

#include "engine/Node.h"

namespace vesk {

void showChat(Node& parent);

}  // namespace vesk
