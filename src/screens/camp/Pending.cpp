/*
 * Defines `campSceneInit` and `showPlayerLineup` with empty bodies: calling them does nothing.
 */
#include "screens/camp/Camp.h"

namespace vesk {

void campSceneInit(Node&) {}
void showPlayerLineup(Node&, std::int64_t) {}

}  // namespace vesk
