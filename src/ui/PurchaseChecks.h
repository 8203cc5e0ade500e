// What the player has bought or claimed, and can afford: shared by the home screen and the activity pages.
#pragma once

#include "engine/Node.h"

namespace vesk {

bool checkFirstReward();  // the first-recharge gift is claimed
bool checkGrowIsBuy();
bool checkGrowItem(std::int64_t id);  // that row of the grow plan is claimed
// Shows "金币不足" when the player has less.
bool checkGold(std::int64_t price, Node& parent);

}  // namespace vesk
