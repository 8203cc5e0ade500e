// The check before every action that can bring new things: is one of the bags that it may fill over its maximum?
#pragma once

#include "model/Managers.h"
#include "ui/PopupOwner.h"

namespace vesk {

inline const std::vector<BagType> kEveryBag{BagType::Heroes, BagType::Equipment, BagType::EquipmentPieces,
                                            BagType::Items, BagType::Treasures};

// True when the caller must stop: a dialog then offers to go where the first such bag can be emptied. Confirming calls
// `deleteCall`, for the caller to close its popup, and for the treasure bag also `selectCall`, before the switch.
bool checkBagIsFull(PopupOwner owner, const std::vector<BagType>& types = kEveryBag, Callback deleteCall = {},
                    Callback selectCall = {});

}  // namespace vesk
