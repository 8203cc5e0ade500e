// The screens and popups that nothing opens.
#pragma once

#include "engine/Node.h"

namespace vesk {

class ConfigRow;
class ConfigTable;

namespace dormant {

// The older account popups. They talk to no server, and only keep the name and the password on the device.
void showLogin(Node& parent);
void showRegister(Node& parent);
void showChangePassword(Node& parent);

// The prologue's last page as a scene of its own; it leads to the first level.
void ProglumnSceneInit(Node& parent);

// The older viewer of another player's lineup.
void checkPlayer(Node& parent, std::int64_t playerId);

// Asks how many of a row of `arenaRewards_config` to take for honour. The count stays at 1.
void showSelectCount(Node& parent, const ConfigRow& offer);

// The famous-soldier prototype.
inline constexpr std::string_view kFamousSoldierScene = "FamousSoldierScene";
inline constexpr std::string_view kFamousSoldierCampScene = "FamousSoldierCampScene";

// The game ships neither table. Both must outlive the screen.
struct SoldierTables {
    const ConfigTable& List_config;    // by soldier: `status`, the status id of each level, joined by ","
    const ConfigTable& status_config;  // by status id: `hp`, `atk`, `mdef` and `pdef`, of which one is not 0
};
void famousSoldierSceneInit(Node& parent, const SoldierTables& properties);
// The earlier carousel, over the owned heroes and without properties.
void famousSoldierSceneInit(Node& parent);
void famousSoldierCampSceneInit(Node& parent);

}  // namespace dormant
}  // namespace vesk
