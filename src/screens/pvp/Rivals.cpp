/*
 * Helps the PvP screens turn table rows and replies into things to show or play. Troop groups
 * become lists of heroes, lists become heads in a row, and a reply with a replay becomes a handoff
 * to the battle. Nothing is kept here between calls.
 */
#include "screens/pvp/Rivals.h"

#include "data/PvpRules.h"
#include "data/Tables.h"
#include "ui/Bars.h"
#include "ui/EnergyDialog.h"
#include "ui/Icons.h"

namespace vesk::pvp {

std::vector<Tid> heroesOfGroup(const ConfigRow& group) {
    const ConfigRow* troop = tables()["gameTroops_config"].find(group.text("enemy"));
    if (!troop) return {};
    std::vector<Tid> heroes;
    // A unit missing from the table is left out, so the result can be shorter than the troop.
    for (const std::int64_t id : parseIdList(troop->text("units"))) {
        if (const ConfigRow* unit = tables()["gameUnits_config"].find(id)) heroes.push_back(unit->integer("tid"));
    }
    return heroes;
}

void showHeads(Layout& row, std::vector<Tid> heroes) {
    constexpr std::size_t kHeads = 4;
    // Removing the zeros first closes the gaps: 5, 0, 7 fills the first two places.
    std::erase(heroes, 0);
    for (std::size_t place = 0; place < kHeads; ++place) {
        // All four holders are emptied, so a reused row keeps no head from a longer team.
        Node& holder = row.emptied(fmt::format("head{}", place + 1));
        if (place < heroes.size()) showIcon(holder, heroes[place]);
    }
}

bool checkFightEnergy(Node& parent) {
    if (global().playerInfo.energy2 >= kPvpFightEnergy) return true;
    showPowerOrEnergyNotEnough(false, parent, [] { TopInit(); });
    return false;
}

std::optional<PvpBattleHandoff> battleIn(const Json& data, std::string otherName, std::string_view backScene) {
    // Without a readable replay there is no battle, and callers must be ready for nothing.
    std::optional<PvpReplay> fight = PvpReplay::fromJson(data["replay"]);
    if (!fight) return std::nullopt;
    return PvpBattleHandoff{.fight = std::move(*fight),
                            .reward = data["reward"],
                            .otherName = std::move(otherName),
                            .levelBefore = global().playerInfo.getLevel(),
                            .onConfirm = [backScene] { switchScene(backScene); }};
}

void fillExchangeRow(View& row, IdCount goods, std::string priceLine, Node& screen) {
    // A piece goes by the name of what it makes.
    const std::optional<Collectible> whole = global().rolesManager().getObjByTid(goods.id);
    // Only the name, colour and description come from the whole; the icon below stays that of the
    // piece.
    const TidInfo info = global().iconManager().getInfoByTid(whole ? whole->getTid() : goods.id);
    showIcon(row.node("icon"), goods.id);
    row.label("name").setText(fmt::format("{}*{}", info.name, goods.count)).setColor(info.color);
    row.setText("desc", info.desc);
    row.setText("price", std::move(priceLine));
    row.onTap("iconbtn", [&screen, tid = goods.id] { getObjDetailByTid(tid, screen); });
}

}  // namespace vesk::pvp
