// The activities screen.
#pragma once

#include "engine/Node.h"

namespace vesk {

void activitiesSceneInit(Node& parent);

// It is a meal's hours, and that meal is not yet taken.
bool isMealWaiting();

}  // namespace vesk
