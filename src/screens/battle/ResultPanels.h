// What the campaign's result panels share with those of the fights between players.
#pragma once

#include "ui/Screen.h"

namespace vesk::battle {

inline constexpr int kResultZ = 200;

// A panel that ends a fight. A level-up panel over it hides it until it closes.
class ResultPanel : public Popup {
public:
    using Popup::Popup;

    // Shown again when the level-up panel over it closes.
    virtual void reappear() { setVisible(true); }
};

// Back to real time, with the tune of a win or a loss in place of the music.
void endFight(bool won);
// Binds the three advice buttons of a loss layout.
void whatToDo(View& panel);

}  // namespace vesk::battle
