/*
 * Empty starters for three scenes: the node they get stays untouched.
 */
#include "screens/home/Home.h"

namespace vesk {

void mainMenuSceneInit(Node&) {}
void SettingSceneInit(Node&) {}
void constellationSceneInit(Node&) {}

}  // namespace vesk
