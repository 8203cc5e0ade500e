/*
 * Empty starters for four scenes: they add nothing to the given node.
 */
#include "screens/hero/Hero.h"

namespace vesk {

void increaseSceneInit(Node&) {}
void addRankSceneInit(Node&) {}
void HandBookSceneInit(Node&) {}
void FateSceneInit(Node&) {}

}  // namespace vesk
