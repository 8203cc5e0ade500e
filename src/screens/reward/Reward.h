// The popups that list rewards: sign-in, level gifts, login-day gifts, pending rewards and the contest's table.
#pragma once

#include "ui/PopupOwner.h"

namespace vesk {

// Of each of these one is open at most. `callback` runs when the popup leaves the screen, alone or with its parent.
// `shopButton` is the bottom bar's, to which the tutorial leads on.
void showSignReward(PopupOwner owner, Node* shopButton = nullptr, Callback callback = {});
void showLevelReward(PopupOwner owner, Node* shopButton = nullptr, Callback callback = {});
void showKaifuReward(PopupOwner owner, Callback callback = {});

// Lists `tempRewards` of `Global`, and merges the replies to its claims. One is open at most.
void showtempRewards(Node& parent);

// What each rank of the contest earns.
void ContestRewardShow(Node& parent);

}  // namespace vesk
