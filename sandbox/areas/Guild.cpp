// Guilds: members, applications, building, worship and the guild channel.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addGuildArea(Registry&) {}

}  // namespace vesk::sandbox
