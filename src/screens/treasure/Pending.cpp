/*
 * Defines two scene entry functions that do nothing when called.
 */
#include "screens/treasure/Treasures.h"

namespace vesk {

void TreasuresStrengthenSceneInit(Node&) {}
void treasuresRankSceneInit(Node&) {}

}  // namespace vesk
