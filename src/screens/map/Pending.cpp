#include "screens/map/Map.h"

namespace vesk {

void mapSelectSceneInit(Node&) {}
void mapDetailSceneInit(Node&) {}
void showSharePanel(Node&) {}

}  // namespace vesk
