/*
 * Empty bodies for screens and popups that are called with a parent node: a call shows nothing,
 * and a callback passed in never runs.
 */
#include "screens/panels/Previews.h"
#include "screens/reward/Reward.h"
#include "screens/shop/Shop.h"

namespace vesk {

void ShopSceneInit(Node&) {}
void showRecharge(Node&, Node*) {}
void showDigReward(Node&) {}
void showVipPermission(Node&) {}
void showSignReward(Node&, Node*, Callback) {}
void showLevelReward(Node&, Node*, Callback) {}
void showKaifuReward(Node&, Callback) {}
void showtempRewards(Node&, Callback) {}
void ContestRewardShow(Node&) {}

}  // namespace vesk
