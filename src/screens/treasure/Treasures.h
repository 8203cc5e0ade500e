// Treasures: their details, strengthening and refining.
#pragma once

#include "screens/equip/Equipment.h"

namespace vesk {

class Treasure;

bool canBeStrengthened(const Treasure& treasure);

void TreasuresStrengthenSceneInit(Node& parent);
void treasuresRankSceneInit(Node& parent);

// The details of an owned treasure, or without an id of the template. With `campCallBack` the popup is in lineup mode,
// and reports Replace and TakeOff. `callback` runs once the popup has closed.
void showTreasuresInfo(PopupOwner owner, Tid tid, InstanceId id = kNoId, WornCallback campCallBack = {},
                       Callback callback = {});

}  // namespace vesk
