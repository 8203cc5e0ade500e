// Friends and their gifts.
#pragma once

#include "engine/Node.h"

namespace vesk {

void FriendSceneInit(Node& parent);

}  // namespace vesk
