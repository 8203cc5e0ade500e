#include "screens/hero/Hero.h"

namespace vesk {

void HeroSceneInit(Node&) {}
void increaseSceneInit(Node&) {}
void addRankSceneInit(Node&) {}
void HandBookSceneInit(Node&) {}
void FateSceneInit(Node&) {}
void showHeroInfo(Node&, Tid, InstanceId, HeroInfoMode, std::function<void(HeroOption)>) {}

}  // namespace vesk
