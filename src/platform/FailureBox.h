// The desktop's own message box, for a failure that ends the program before the player has seen a window.
#pragma once

#include <string>
#include <string_view>

namespace vesk {

// Shows the line and waits for the player to close the box. It draws with none of the game's files, so it works when
// they are what failed. False, at once, where there is no display: a run in a script or a test is never held up.
// The box is as wide as its longest line, so the line is wrapped to fit the display.
bool showFailureBox(const std::string& line);

// How many columns of text a box may hold on a display of that many pixels across. A Chinese character takes two.
int boxColumns(int displayPixels);
// Breaks the text into lines of at most that many columns: after a blank, which goes, or a slash or a hyphen, beside a
// Chinese character, and only where none of these comes early enough, after any character. A malformed byte becomes
// U+FFFD, as the box could not draw it.
std::string wrapForBox(std::string_view text, int columns);

}  // namespace vesk
