// The popup in which the player rearranges the six battle positions by dragging their cards.
#pragma once

#include "engine/Node.h"

namespace vesk {

// Each swap is saved at once. `closeCall` runs after the editor has closed.
void showAdjustCamp(Node& parent, Callback closeCall = {});

}  // namespace vesk
