// The lineup's rules that need no nodes: which pages there are, what is worn, and what auto-equip would change.
#pragma once

#include "model/PlayerState.h"

namespace vesk::lineup {

// Pages count from 1: the open positions, the next locked one while there is one, and last the buddies.
struct Pages {
    explicit Pages(const PlayerState& owner);

    int open = 0;
    int nextOpensAt = 0;  // the player level of the locked position

    int buddies() const { return open < kLineupSize ? open + 2 : open + 1; }
    bool isPosition(int page) const { return page >= 1 && page <= open; }
    bool isLocked(int page) const { return page > open && page < buddies(); }

    // A swipe passes over the locked page, and stops at both ends.
    int next(int page) const { return page < open ? page + 1 : buddies(); }
    int previous(int page) const { return page > open ? open : std::max(page - 1, 1); }
};

// `kNoId` for an empty slot. Positions count from 0.
InstanceId wornId(const PlayerState& owner, int position, WearSlot slot);

struct WearChange {
    WearSlot slot;
    InstanceId id;
};

// For each slot, the best spare piece if it beats what the position wears.
std::vector<WearChange> autoEquipChanges(const PlayerState& owner, int position);

}  // namespace vesk::lineup
