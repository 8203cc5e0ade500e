// The desktop's own message box, for a failure that ends the program before the player has seen a window.
#pragma once

#include <string>

namespace vesk {

// Shows the line and waits for the player to close the box. It draws with none of the game's files, so it works when
// they are what failed. False, at once, where there is no display: a run in a script or a test is never held up.
bool showFailureBox(const std::string& line);

}  // namespace vesk
