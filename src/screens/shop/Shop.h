// The shop and recharging.
#pragma once

#include "engine/Node.h"

namespace vesk {

void ShopSceneInit(Node& parent);

// The recharge packages and the way to the next VIP level; one is open at most.
// The shop passes its gift-pack tab, to which the tutorial leads on.
void showRecharge(Node& parent, Node* giftTab = nullptr);

// What the first recharge earns, as a reward text.
std::string firstRechargeReward();

}  // namespace vesk
