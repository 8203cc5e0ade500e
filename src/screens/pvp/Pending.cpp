/*
 * Gives the four functions declared in Pvp.h empty bodies.
 */
#include "screens/pvp/Pvp.h"

namespace vesk {

void PVPSceneInit(Node&) {}
void RingSceneInit(Node&) {}
void ContestSceneInit(Node&) {}
void grapSceneInit(Node&) {}

}  // namespace vesk
