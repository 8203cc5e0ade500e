// What the arena, the contest and the grab share: opponents' heads, the way into a battle, and the exchange row.
#pragma once

#include <optional>

#include "data/Cells.h"
#include "screens/battle/Battle.h"
#include "ui/Screen.h"

namespace vesk {

class ConfigRow;

namespace pvp {

// The heroes that a row of `gameTroopGroups_config` fields.
std::vector<Tid> heroesOfGroup(const ConfigRow& group);
// Fills the holders of the layout "pvp/heads" with the first four heroes; a 0 is an empty place and takes none.
void showHeads(Layout& row, std::vector<Tid> heroes);

// When the second energy does not pay for a fight, offers a pill and gives false.
bool checkFightEnergy(Node& parent);

// The battle that a fight's reply holds, if it holds one, leading back to a scene. It notes the player's level, so
// call it before the merge.
std::optional<PvpBattleHandoff> battleIn(const Json& data, std::string otherName, std::string_view backScene);

inline constexpr const char* kExchangeRow = "pvp/ui_p7_01";
// Fills all but the action of the button "shiyong". The thing's details open on `screen`.
void fillExchangeRow(View& row, IdCount goods, std::string priceLine, Node& screen);

}  // namespace pvp
}  // namespace vesk
