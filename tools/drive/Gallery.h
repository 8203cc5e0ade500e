// The gallery: a picture of every screen and popup.
//
// A feature adds one file, gallery/<Feature>.cpp, which defines `Entries <Feature>()` in this namespace. The build
// finds it by its name.
#pragma once

#include "drive/Driver.h"

namespace vesk::gallery {

enum class Start {
    Home,    // logged in as the veteran, at the home screen
    Launch,  // not started yet, so `settings()` can still be changed; the user is a new player
};

struct Entry {
    std::string name;                   // of the picture; begin it with the feature, as in "hero_list"
    std::function<void(Driver&)> show;  // runs on a fresh driver; the picture is taken as soon as it returns
    Start start = Start::Home;
};

using Entries = std::vector<Entry>;

// Those of every feature. The build writes this function.
Entries allEntries();

// Runs the entry on a driver of its own and then `then`, if given, on the same driver; gives what went wrong. Each
// entry starts from a clean state: with a home folder in the settings it gets a new one, DIR/gallery-homes/NAME, which
// stays behind for a look; without one a temporary one.
std::vector<std::string> open(const Entry& entry, DriveSettings settings,
                              const std::function<void(Driver&)>& then = {});

// Taps the controls one after another, waiting so long after each.
void tapInTurn(Driver& driver, const std::vector<std::string>& controls, double seconds);

// Saves the pictures that the settings ask for, and prints a line for each. False when an entry failed or met an error.
bool save(const Entries& entries, const DriveSettings& settings);

}  // namespace vesk::gallery
