// The status bar and the navigation bar. `Screen` sets up those that its layout includes.
#pragma once

#include "engine/Node.h"

namespace vesk {

class Layout;
class View;

// Draws a screen's top bar and remembers it. The player's panel opens on that screen.
void TopInit(View& screen);
// Redraws the bar on show, if there is one: call it after a merge. The fight value stays as the screen first showed it.
void TopInit();
void TopReset();

// `sameSceneCall` follows every tap on the campaign button; the world list gives one by calling this again.
void BottomInit(View& screen, Callback sameSceneCall = {});
// Makes the bag button pulse once.
void beibaoBlink();

// What the top bar and the player's panel both show.
std::int64_t expForNextLevel();
std::string staminaText();  // "120/150"
std::string energyText();
// Bars and digit labels of these layouts stand in named holders, as the child tagged 1.
void fillBarIn(Layout& layout, std::string_view holder, std::int64_t part, std::int64_t whole);
void showDigitsIn(Layout& layout, std::string_view holder, std::int64_t number);

}  // namespace vesk
