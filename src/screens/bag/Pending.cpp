/*
 * Defines the four entry points of the bag screens with empty bodies.
 */
#include "screens/bag/Bag.h"

namespace vesk {

void BagSceneInit(Node&) {}
void showduihuan(Node&) {}
void SellSceneInit(Node&) {}
void ResolveSceneInit(Node&) {}

}  // namespace vesk
