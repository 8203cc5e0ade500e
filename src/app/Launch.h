// The client from its launch to the end of play. Whatever stops it early is told once, where the player will see it.
#pragma once

#include <functional>
#include <string>

#include "app/Settings.h"

namespace vesk {

// Takes the one line that tells why the game could not go on, as in "vesk: cannot open the typeface …".
using FailureReport = std::function<void(const std::string& line)>;

// Prints the line on standard error and, where there is a display, shows it in a message box: a player who started
// the game from a desktop launcher has no terminal to read.
void reportFailure(const std::string& line);

// Plays until the player leaves, and gives the exit code. The tables and the typeface are read before the window
// opens, and the window before any screen is built; a failure of any of them, or anything else that ends the game,
// goes to `report` and gives 1. An empty `assets` means the shipped folder.
int playGame(Settings settings, const std::string& assets, const FailureReport& report);

}  // namespace vesk
