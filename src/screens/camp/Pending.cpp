#include "screens/camp/Camp.h"

namespace vesk {

void campSceneInit(Node&) {}

}  // namespace vesk
