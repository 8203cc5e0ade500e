// Random play: taps, drags and typing, optionally over a network that delays, drops, blanks and garbles replies.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace vesk {

class Driver;

struct MonkeyReport {
    std::set<std::string> scenes, endpoints;
    std::vector<std::string> problems;  // errors and dead ends, each once, with the steps that led there
};

// Plays as the driver's user, from its seed.
MonkeyReport playAtRandom(Driver& driver, int steps, bool faults);

}  // namespace vesk
