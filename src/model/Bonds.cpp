/*
 * Turns a bond's row into text for the screens: rate columns become percentages, and requirement
 * lists become names. A requirement is a list of alternative template ids, shown under one name.
 * `heroesText` marks a requirement with no known id by an error text, whereas `gearText` leaves it
 * out.
 */
#include "model/Bonds.h"

#include "base/Text.h"
#include "data/Cells.h"

namespace vesk::bonds {
namespace {

// Alternatives go by the name of the last one that is known.
std::optional<std::string> nameOf(const ConfigTable& table, const std::vector<Tid>& alternatives) {
    std::optional<std::string> name;
    for (const Tid tid : alternatives) {
        if (const ConfigRow* row = table.find(tid)) name = row->text("name");
    }
    return name;
}

std::string wearText(const ConfigTable& table, std::string_view requirement) {
    std::vector<std::string> names;
    for (const auto& alternatives : parseRequirements(requirement)) {
        if (const auto name = nameOf(table, alternatives)) names.push_back(*name);
    }
    return names.empty() ? "" : "装备" + join(names, ",");
}

}  // namespace

std::optional<double> share(const ConfigRow& bond, std::string_view rateColumn) {
    // An empty or unreadable cell counts as 0, which means that the bond does not raise the stat.
    const double rate = parseNumber(bond.text(rateColumn)).value_or(0);
    if (rate == 0) return std::nullopt;
    // Bond rates are fractions of 1, not the ten-thousandths that `Stats::setInfo` takes: 0.24
    // gives 24.
    return rate * 100;
}

std::string ratesText(const ConfigRow& bond, std::string_view before, std::string_view hpName) {
    std::string text;
    const auto add = [&](std::string_view column, std::string_view name) {
        if (const auto percent = share(bond, column))
            text += fmt::format("{}{}+{}%", before, name, numberText(*percent));
    };
    add("atkRate", "攻击");
    add("defRate", "防御");
    add("hpRate", hpName);
    return text;
}

std::string heroesText(const Tables& tables, const ConfigRow& bond) {
    std::vector<std::string> names;
    for (const auto& alternatives : parseRequirements(bond.text("templateRole"))) {
        // The error text holds the place of the unknown hero, so that the mistake in the table
        // shows on screen.
        names.push_back(nameOf(tables["roles_config"], alternatives).value_or("error 羁绊表配置人物id 错误"));
    }
    return names.empty() ? "" : join(names, ",") + "同时上场";
}

std::string gearText(const Tables& tables, const ConfigRow& bond) {
    // Either half may be "", and no separator stands between them.
    return wearText(tables["equipments_config"], bond.text("templateEquipment")) +
           wearText(tables["treasures_config"], bond.text("templateTreasure"));
}

}  // namespace vesk::bonds
