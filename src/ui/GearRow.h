// The list row that shows equipment or a treasure, in the pickers, the equipment list and the bag.
//
// The buttons are left to the list: "iconbtn" over the icon, "qianghua" ("强化") and, below it, "xilian" (no caption).
#pragma once

#include <string_view>

namespace vesk {

class Equip;
class Layout;
class Treasure;

inline constexpr const char* kGearRow = "parts/ui_p7_02";

// `talentCaption` stands before the talent; the lists differ in their word for it.
void fillGearRow(Layout& row, const Equip& equip, std::string_view talentCaption = "品级: ");
// The label "rank" is empty at rank 0.
void fillGearRow(Layout& row, const Treasure& treasure, std::string_view talentCaption = "品级: ");

}  // namespace vesk
