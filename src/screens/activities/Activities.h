// The activities screen.
#pragma once

#include "engine/Node.h"

namespace vesk {

void activitiesSceneInit(Node& parent);

}  // namespace vesk
