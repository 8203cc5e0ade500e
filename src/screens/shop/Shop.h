// The shop and recharging.
#pragma once

#include "engine/Node.h"

namespace vesk {

void ShopSceneInit(Node& parent);

}  // namespace vesk
