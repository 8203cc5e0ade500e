// Heroes: their list, their details and the ways to grow them.
#pragma once

#include "engine/Node.h"

namespace vesk {

void HeroSceneInit(Node& parent);
void increaseSceneInit(Node& parent);
void addRankSceneInit(Node& parent);
void HandBookSceneInit(Node& parent);
void FateSceneInit(Node& parent);

}  // namespace vesk
