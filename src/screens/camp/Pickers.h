// The lists from which the player chooses something to wear, or a hero to place. They send nothing themselves.
// A choice closes the picker and then calls back; "返回" only closes it.
#pragma once

#include "model/Lineup.h"
#include "ui/PopupOwner.h"

namespace vesk {

class Equip;
class Treasure;

// The player's things that fit the slot, without the one that is being replaced.
void showEquipSelectPanel(PopupOwner owner, WearSlot type, std::function<void(const Equip&)> callBack,
                          InstanceId excluded = kNoId);
void showTreasureSelectPanel(PopupOwner owner, WearSlot type, std::function<void(const Treasure&)> callBack,
                             InstanceId excluded = kNoId);

enum class HeroPlace { Position, BuddySlot };

// The heroes that have no place yet. It refuses a double of one that has.
void showBuddySelectPanel(PopupOwner owner, HeroPlace place, std::function<void(const RoleInfo&)> callBack);

}  // namespace vesk
