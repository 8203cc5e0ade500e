/*
 * Defines the entry point of the activities screen with an empty body.
 */
#include "screens/activities/Activities.h"

namespace vesk {

void activitiesSceneInit(Node&) {}

}  // namespace vesk
