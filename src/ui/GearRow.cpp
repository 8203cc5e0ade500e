/*
 * Fills one list row from equipment or a treasure. Each public overload gathers its own stat lines
 * and rank, then hands them to one template that writes what both kinds share.
 */
#include "ui/GearRow.h"

#include "base/Text.h"
#include "engine/Layout.h"
#include "model/RoleInfo.h"
#include "ui/Icons.h"

namespace vesk {
namespace {

constexpr std::size_t kStatLines = 4;

template <class Gear>
void fillRow(Layout& row, const Gear& gear, std::string_view talentCaption, int rank, std::vector<std::string> stats) {
    showIcon(row.node("icon"), gear.getTid());
    // The empty case is set as well, so a row that is filled again does not keep the picture of
    // its former gear.
    row.sprite("kind").setPicture(gear.getTypeNum().empty() ? "" : "ui_3/Text_Camp_" + gear.getTypeNum());
    row.label("name").setText(gear.getName()).setColor(gear.getNameColor());
    row.setText("level", fmt::format("Lv.{}", gear.getLevel()));
    row.setText("rank", rank > 0 ? fmt::format("+{}", rank) : "");
    row.setText("talent", fmt::format("{}{}", talentCaption, gear.getTalent()));

    const std::optional<RoleInfo> wearer = gear.getRole();
    row.show("wearer", wearer.has_value());
    if (wearer) row.setText("wearerName", wearer->getName());

    stats.resize(kStatLines);
    for (std::size_t line = 0; line < kStatLines; ++line) {
        row.label(fmt::format("stat{}", line + 1)).setText(stats[line]).setVisible(!stats[line].empty());
    }
}

}  // namespace

void fillGearRow(Layout& row, const Equip& equip, std::string_view talentCaption) {
    std::vector<std::string> stats;
    for (const EquipStatRow& stat : equip.getAlladd()) stats.push_back(stat.label + numberText(stat.total));
    // Equipment shows no rank, and 0 blanks that label.
    fillRow(row, equip, talentCaption, 0, std::move(stats));
}

void fillGearRow(Layout& row, const Treasure& treasure, std::string_view talentCaption) {
    fillRow(row, treasure, talentCaption, treasure.getRank(), treasure.getAttribute());
}

}  // namespace vesk
