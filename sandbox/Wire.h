// A player's state in the forms that replies carry.
#pragma once

#include <string_view>

#include "sandbox/Player.h"

namespace vesk::sandbox {

class World;

namespace wire {

// [{id, count}], without the entries of 0.
Json counters(const Counters& counters);
// `cardPlayer`.
Json record(const Player& player);
// One entry of `mails`.
Json mail(const World& world, const Mail& mail);
// What others may see: the record, the team, and the heroes, equipment and treasures that it uses.
Json lineup(const Player& player);

// Every member that the client's merge takes from a `Player`.
Json fullState(const Player& player);
// Adds to `data` the members in which `now` differs from `before`. Members that `data` has already are kept.
void addChanges(Json& data, const Player& before, const Player& now);

}  // namespace wire
}  // namespace vesk::sandbox
