// What the hero screens share: drawing a hero, and the roads to and from the screens that grow one.
#pragma once

#include <array>

#include "ui/Screen.h"

namespace vesk::hero {

// Hp, attack, outer and inner defence, in the order of `kStatNodes`.
using Figures = std::array<std::int64_t, 4>;
inline constexpr std::array<std::string_view, 4> kStatNodes{"hp", "atk", "pdef", "mdef"};

Figures totalsOf(const Stats& stats);
// Fills the four labels whose names are those of `kStatNodes` with the suffix.
void showFigures(Layout& layout, std::string_view suffix, const Figures& figures);

// The body picture, as large as the holder allows.
void showBodyFitted(Node& holder, Tid tid);
void showStarsCentred(Node& holder, int stars);
void showHeroName(Label& label, const RoleInfo& hero);
std::string levelText(int level);
std::string talentText(const RoleInfo& hero);

// An empty card when the player does not own it.
RoleInfo ownedHero(InstanceId id);

void openLevelUp(InstanceId id, std::string_view backScene);
void openRankUp(InstanceId id, std::string_view backScene);
// Back to the lineup when `backScene` names it, and else to the hero list.
void leaveGrowthScreen(std::string_view backScene);

}  // namespace vesk::hero
