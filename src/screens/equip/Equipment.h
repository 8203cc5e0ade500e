// Equipment: its list, its details, strengthening and enchanting. Also the details of items and pieces.
#pragma once

#include "engine/Node.h"
#include "model/Collectible.h"
#include "ui/PopupOwner.h"

namespace vesk {

// Equipment can be strengthened up to this many times the player's level.
inline constexpr int kEquipLevelsPerPlayerLevel = 2;

void EquipSceneInit(Node& parent);
void EquipStrengthenSceneInit(Node& parent);
void EquipRefineSceneInit(Node& parent);

// What the player chose in a detail popup that the lineup opened.
enum class WornOption { Replace = 1, TakeOff, Strengthen, Enchant };
using WornCallback = std::function<void(WornOption)>;

// The details of owned equipment, or without an id of the template. With `campCallBack` the popup is in lineup mode,
// and its buttons only report the choice.
void showEquipInfo(PopupOwner owner, Tid tid, InstanceId id = kNoId, WornCallback campCallBack = {});

// The details of an item or piece; with an id, of that stack in the bag. `call` runs once the popup has closed.
// A gift pack shows its contents instead, and never runs `call`.
void showItemInfo(PopupOwner owner, Tid tid, InstanceId id = kNoId, Callback call = {});

}  // namespace vesk
