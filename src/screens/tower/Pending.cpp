#include "screens/tower/Tower.h"

namespace vesk {

void TowerSceneInit(Node&) {}

}  // namespace vesk
