// The guild's screens.
#pragma once

namespace vesk {

// Asks whether the player has a guild, then opens its hall or the list of guilds.
void enterGuild();

}  // namespace vesk
