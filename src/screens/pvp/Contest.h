// What the contest's tabs share.
#pragma once

#include "screens/pvp/Rivals.h"

namespace vesk::pvp {

enum class ContestTab { Fight, Revenge, Exchange };

// Adds the fight tab to `host`. Its popups open on `screen`.
void addFightTab(Node& host, Node& screen);

// Plays the battle of a fight's reply. The contest then reopens on `backTo`, with the reply's gains still to be told.
void startContestBattle(PvpBattleHandoff battle, const Json& data, ContestTab backTo);
// Tells, once, what the last fight gained.
void showContestGains();

}  // namespace vesk::pvp
