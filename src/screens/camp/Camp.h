// The lineup.
#pragma once

#include "engine/Node.h"

namespace vesk {

void campSceneInit(Node& parent);

}  // namespace vesk
