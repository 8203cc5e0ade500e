// The model's own readers of a bond's row, which heroes, treasures and the level-up figures share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Tables.h"

namespace vesk::bonds {

// A rate column in percent; nothing when the bond does not raise that stat.
std::optional<double> share(const ConfigRow& bond, std::string_view rateColumn);

// One text for each raised stat, such as "攻击+24%", with `before` in front. Screens differ in their word for hp.
std::string ratesText(const ConfigRow& bond, std::string_view before, std::string_view hpName);

// "甲,乙同时上场", or "" when the bond needs no heroes.
std::string heroesText(const Tables& tables, const ConfigRow& bond);

// "装备" and the names of the equipment that it needs, then the same for the treasures.
std::string gearText(const Tables& tables, const ConfigRow& bond);

}  // namespace vesk::bonds
