// The bag, selling, the pawnshop and exchange codes.
#pragma once

#include "engine/Node.h"
#include "ui/SellKinds.h"

namespace vesk {

void BagSceneInit(Node& parent);
void SellSceneInit(Node& parent);
void ResolveSceneInit(Node& parent);

// The dialog that redeems a gift code.
void showduihuan(Node& parent);

}  // namespace vesk
