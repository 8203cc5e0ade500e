// The bag, selling and the pawnshop.
#pragma once

#include "engine/Node.h"

namespace vesk {

void BagSceneInit(Node& parent);
void SellSceneInit(Node& parent);
void ResolveSceneInit(Node& parent);

// The exchange code dialog.
void showduihuan(Node& parent);

}  // namespace vesk
