// Heroes: their list, their details and the ways to grow them.
#pragma once

#include "engine/Node.h"
#include "model/Collectible.h"
#include "ui/PopupOwner.h"

namespace vesk {

void HeroSceneInit(Node& parent);
void increaseSceneInit(Node& parent);
void addRankSceneInit(Node& parent);
void HandBookSceneInit(Node& parent);
void FateSceneInit(Node& parent);

// Decides the buttons of the detail popup.
enum class HeroInfoMode { Member = 1, Buddy, Plain };
enum class HeroOption { Replace = 1, TakeOff };

// The details of an owned hero, or without an id of the template. `callBack` runs once the popup has closed.
void showHeroInfo(PopupOwner owner, Tid tid, InstanceId id = kNoId, HeroInfoMode mode = HeroInfoMode::Plain,
                  std::function<void(HeroOption)> callBack = {});
// A template as seen in another player's lineup: a leader bears that player's name and picture.
void showHeroInfo(Node& parent, const PlayerState& owner, Tid tid);

}  // namespace vesk
