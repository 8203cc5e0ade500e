// Random play, to find what no scenario thought of. The same seed plays the same game.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace vesk {

class Driver;

struct MonkeyReport {
    std::set<std::string> scenes, endpoints;  // those it reached
    std::vector<std::string> problems;        // each error or dead end once, with the step and the touches before it
};

// With `faults` it also delays, drops, blanks and garbles replies. After a dead end it launches the client again.
MonkeyReport playAtRandom(Driver& driver, int steps, bool faults);

}  // namespace vesk
