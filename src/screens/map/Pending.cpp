/*
 * Defines two scene initialisers that leave their node unchanged.
 */
#include "screens/map/Map.h"

namespace vesk {

void mapSelectSceneInit(Node&) {}
void mapDetailSceneInit(Node&) {}

}  // namespace vesk
