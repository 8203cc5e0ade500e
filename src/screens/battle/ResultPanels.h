// What the campaign's result panels share with those of the fights between players.
#pragma once

namespace vesk {

class View;

namespace battle {

inline constexpr int kResultZ = 200;

// Back to real time, with the tune of a win or a loss in place of the music.
void endFight(bool won);
// Binds the three advice buttons of a loss layout.
void whatToDo(View& panel);

}  // namespace battle
}  // namespace vesk
