// The last page of a lineup: the six buddy slots, and the bonds of every member.
#pragma once

#include "ui/Screen.h"

namespace vesk::lineup {

class BuddiesPage : public View {
public:
    explicit BuddiesPage(const PlayerState& owner);

    // Slots count from 0.
    void onSlotTap(const std::function<void(int slot)>& tapped);
    // Redraws the buddies and the bond list, which goes back to its top.
    void resetJiBanPanel();

private:
    void showBuddies();
    void showBonds();

    const PlayerState& owner_;
};

// Writes a bond's name in brackets, lit when the bond is active.
void showBondName(Label& label, const ConfigRow& bond, const BondContext& context);

}  // namespace vesk::lineup
