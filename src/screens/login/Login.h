// The road into the game: the title screen, the login scene and role creation.
#pragma once

#include "engine/Node.h"

namespace vesk {

void loginFirstScenceInit(Node& parent);
void loginIndexScenceInit(Node& parent);
void createNewRoleInit(Node& parent);

}  // namespace vesk
