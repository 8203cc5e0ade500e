// Two read-only popups that show what the tables promise. A tap beside their controls closes them.
#pragma once

#include "engine/Node.h"

namespace vesk {

// Every prize of the dig event.
void showDigReward(Node& parent);

// The privileges and the gift pack of each VIP level, starting at the player's own.
void showVipPermission(Node& parent);

}  // namespace vesk
