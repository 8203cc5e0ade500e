// The trial tower's two lists.
#pragma once

#include "base/Json.h"
#include "engine/Node.h"

namespace vesk {

// Every floor that has a reward of its own.
void TowerRewardShow(Node& parent);
// The best climbers, from the `data` of the ranking's reply.
void top50(Node& parent, const Json& data);

}  // namespace vesk
