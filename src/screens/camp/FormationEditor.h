// The popup in which the player rearranges the six battle positions by dragging their cards.
#pragma once

#include "ui/PopupOwner.h"

namespace vesk {

// Each swap is saved at once. `closeCall` runs after the editor has closed.
void showAdjustCamp(PopupOwner owner, Callback closeCall = {});

}  // namespace vesk
