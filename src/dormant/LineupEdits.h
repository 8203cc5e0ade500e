// The older lineup viewer's editing requests, which none of its controls reaches. They change the player's own lineup:
// the reply is merged, and then `changed` runs while `owner` lives. Positions and buddy slots count from 0. Nothing is
// put on a position without a hero: a toast over `owner` says so instead.
#pragma once

#include "engine/Node.h"
#include "model/Lineup.h"

namespace vesk::dormant {

// `kNoId` empties the slot.
void requestToEquip(Node& owner, int position, WearSlot slot, InstanceId id, Callback changed);
void equipBuddies(Node& owner, int slot, InstanceId hero, Callback changed);
// Sends nothing when no spare piece beats what is worn.
void autoEquip(Node& owner, int position, Callback changed);

}  // namespace vesk::dormant
