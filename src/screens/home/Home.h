// The home screen, the settings and stargazing.
#pragma once

#include "engine/Node.h"

namespace vesk {

void mainMenuSceneInit(Node& parent);
void SettingSceneInit(Node& parent);
void constellationSceneInit(Node& parent);

}  // namespace vesk
