// What the treasure screens share: the chosen treasure, and the lines and lamps that describe one.
#pragma once

#include "ui/Screen.h"

namespace vesk::treasure {

// The one that a growth screen works on, as the last merge left it. When it is not owned, the screen gets a toast.
std::optional<Treasure> findTarget(Node& screen, InstanceId id);

// "&id=12&ids=40&ids=41"
Query growthQuery(InstanceId id, const std::vector<InstanceId>& consumed);

// Fills "shuxing1" to "shuxing3", and the two lines "jiesuoshuxing" that unlock with the level.
void showAttributes(Layout& layout, const Treasure& treasure);

// Lights the lamps of a `treasure/lamps` layout up to the rank.
void lightLamps(Layout& lamps, int rank);

}  // namespace vesk::treasure
