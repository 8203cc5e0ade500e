// The dialog that offers a pill when one of the two energies has run short.
#pragma once

#include "ui/PopupOwner.h"

namespace vesk {

// `isEnergy` chooses stamina; false is the second energy. `callBack` runs after a pill was used, to redraw the bars.
void showPowerOrEnergyNotEnough(bool isEnergy, PopupOwner owner, Callback callBack = {});

}  // namespace vesk
