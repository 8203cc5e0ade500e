/*
 * Empty bodies: a call opens nothing and never runs its callback.
 */
#include "screens/reward/Reward.h"

namespace vesk {

void showSignReward(Node&, Node*, Callback) {}
void showLevelReward(Node&, Node*, Callback) {}
void showKaifuReward(Node&, Callback) {}
void showtempRewards(Node&, Callback) {}

}  // namespace vesk
