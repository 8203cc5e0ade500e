// The row of the lists from which heroes, equipment and treasures are chosen: to sell, to pawn, to feed.
#pragma once

#include "ui/Screen.h"

namespace vesk {

inline constexpr const char* kObjectRowLayout = "parts/ui_p9_01_2";

// What a row shows of an object. It stays true after a merge has rebuilt the object's list.
struct ObjectRow {
    // Screens word the talent differently, so each gives its own caption.
    ObjectRow(const RoleInfo& hero, std::string_view talentCaption);
    ObjectRow(const Equip& equip, std::string_view talentCaption);
    ObjectRow(const Treasure& treasure, std::string_view talentCaption);

    Collectible object;
    std::string quality, kindCode;
    int level = 0;
    std::optional<int> rank;
    std::optional<std::int64_t> price;  // shown when given
};

void showObjectRow(View& row, const ObjectRow& entry, bool ticked);

// A picker of these rows, the list "cardParent" in the shared popup frame, is as high as its rows within the frame it
// was drawn with: a short list lowers the panel, so that no empty band stands under its last row. An empty list keeps
// the frame, for the words that say so.
void fitPickerToRows(View& picker);

// The small seal of a hero's school or of a thing's kind; nothing for an empty code.
void showKindLabel(Sprite& label, const std::string& kindCode);

}  // namespace vesk
