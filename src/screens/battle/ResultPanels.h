// What the campaign's result panels share with those of the fights between players.
#pragma once

#include "ui/Screen.h"

namespace vesk::battle {

inline constexpr int kResultZ = 200;

// Back to real time, with the tune of a win or a loss in place of the music.
void endFight(bool won);
// Binds the three advice buttons of a loss layout.
void whatToDo(View& panel);

}  // namespace vesk::battle
