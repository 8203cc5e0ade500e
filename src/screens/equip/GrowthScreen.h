// What the strengthen and enchant screens share: the chosen equipment and the way back.
#pragma once

#include "ui/Screen.h"

namespace vesk {

// Looked up afresh at each use, so that a merge shows at once.
inline std::optional<Equip> selectedEquip() {
    return global().playerEquipInfo.getEquipById(global().selectedEquipId);
}

inline void leaveEquipGrowth() {
    const bool toLineup = global().backScene == "CampScene";
    if (toLineup) global().isCheckPlayer = false;
    switchScene(toLineup ? scene::kLineup : scene::kEquip);
    global().backScene.clear();
}

}  // namespace vesk
