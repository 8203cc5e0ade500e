// The home screen, the settings and stargazing.
#pragma once

#include "engine/Node.h"
#include "net/ReplyEnvelope.h"

namespace vesk {

void mainMenuSceneInit(Node& parent);
void SettingSceneInit(Node& parent);
void constellationSceneInit(Node& parent);

// Keeps the server's board of signs and switches to it.
void openStargazing(const ReplyEnvelope& board);

}  // namespace vesk
