/*
 * Turns a player's lineup or a troop of the tables into fighters with final figures, and sums up a
 * side as one number. Both kinds of fighter end in `makeFighter`: a hero comes there from the
 * client's calculator with talents, lineup effects and enchants added, a unit from its template,
 * level and scale. A troop may borrow the ally's leader, who is then taken out of a full lineup
 * side. Nothing is kept between calls; each side is built afresh from the tables and the player
 * passed in.
 */
#include "sandbox/Sides.h"

#include <algorithm>

#include "model/Battler.h"
#include "model/PlayerState.h"
#include "sandbox/Wire.h"

namespace vesk::sandbox {
namespace {

constexpr int kStartingRageProperty = 3400;
constexpr std::int64_t kLeaderUnit = 1;

// Raises health to at least 1. Rage, properties and `passive` keep the defaults of `Fighter`, so
// the caller adds what goes beyond the four stats.
Fighter makeFighter(int entry, Tid tid, const Stats& stats) {
    return {entry,
            tid,
            std::max<std::int64_t>(1, stats.getTotalHp()),
            stats.getTotalAtk(),
            stats.getTotalPdef(),
            stats.getTotalMdef()};
}

// A hero's first talent opens at rank 2, and one more with each further rank.
std::vector<IdCount> talentEffects(const Tables& tables, const OwnedHero& hero) {
    std::vector<IdCount> effects;
    int opensAt = 2;
    for (const std::int64_t id : parseIdList(tables["roles_config"].at(hero.tid).text("tianFus"))) {
        // The threshold moves on after each comparison: a hero of rank 3 passes 2 and 3 and stops
        // at 4, which gives two talents, while rank 1 gives none.
        if (hero.rank < opensAt++) break;
        std::ranges::copy(parseEffects(tables["roleTianfus_config"].at(id).text("effect")),
                          std::back_inserter(effects));
    }
    return effects;
}

Fighter heroFighter(const Player& player, const RoleInfo& role, int entry, const Tables& tables) {
    const OwnedHero& hero = player.hero(role.getId());
    const BondContext context = role.getBondContext();
    Stats stats = Battler(role, context);

    std::vector<IdCount> effects = talentEffects(tables, hero);
    std::ranges::copy(parseEffects(player.lineupEffects), std::back_inserter(effects));
    for (const Equip& equip : context.equips) {
        for (const auto& [property, value] : player.equip(equip.getId()).enchants) effects.push_back({property, value});
    }
    // Must run before the treasures' points join the list, or the four stats would count them
    // twice.
    stats.effect(effects);

    // The four stats hold the treasures already, but not their finer properties.
    for (const Treasure& treasure : context.treasures)
        std::ranges::copy(treasure.getPoints(), std::back_inserter(effects));
    Fighter fighter = makeFighter(entry, hero.tid, stats);
    for (const IdCount& effect : effects) {
        // Smaller ids are left to the four stats. The same property from several sources adds up.
        if (effect.id >= PropertyId::kLastAtk) fighter.properties[effect.id] += effect.count;
    }
    fighter.rage += static_cast<int>(fighter.properties[kStartingRageProperty]);
    return fighter;
}

Fighter unitFighter(const Tables& tables, std::int64_t unitId, int entry, const TroopOptions& options) {
    const ConfigRow& unit = tables["gameUnits_config"].at(unitId);
    const int level = options.level > 0 ? options.level : static_cast<int>(unit.integer("level"));
    Stats stats;
    // A unit of level 1 passes 0 for both, so only the levels above the first count.
    stats.addTemplate(tables["roles_config"].at(unit.integer("tid")), level - 1, level - 1, 0);
    if (const ConfigRow* scale = options.scale) {
        stats.hp *= scale->number("hp");
        stats.atk *= scale->number("atk");
        stats.pdef *= scale->number("pdef");
        stats.mdef *= scale->number("mdef");
    }
    return makeFighter(entry, unit.integer("tid"), stats);
}

}  // namespace

Side lineupSide(const Tables& tables, const Player& player) {
    // The client's own calculator, so that what the player is shown is what fights. The state only borrows the tables.
    PlayerState state({std::shared_ptr<void>(), &tables});
    // Enchants and `lineupEffects` are not in this form, which is why `heroFighter` reads them
    // from the player.
    state.setGlobalData(wire::lineup(player));

    Side side;
    int entry = 1;
    for (const int position : state.playerTeamInfo.getTeamDataByFormation()) {
        const RoleInfo role = state.playerTeamInfo.getRoleAt(position);
        if (!role.isEmpty()) side.push_back(heroFighter(player, role, entry, tables));
        // Counts empty positions too: heroes in the first and third get entries 1 and 3.
        ++entry;
    }
    return side;
}

Side troopSide(const Tables& tables, std::int64_t troopId, const TroopOptions& options) {
    Side side;
    int entry = 0;
    for (const std::int64_t unitId : parseIdList(tables["gameTroops_config"].at(troopId).text("units"))) {
        ++entry;
        // A 0 is an empty place that still uses up its entry, so units 0, 1 and 205 give the
        // leader entry 2 and unit 205 entry 3.
        if (unitId == kLeaderUnit) {
            if (!options.ally) throw Error("troop {} needs the player's leader", troopId);
            const Side lineup = lineupSide(tables, *options.ally);
            side.push_back(*std::ranges::find(lineup, options.ally->leader().tid, &Fighter::tid));
            // The leader keeps the figures of the ally's lineup but stands where the troop puts
            // it.
            side.back().entry = entry;
        } else if (unitId != 0) {
            side.push_back(unitFighter(tables, unitId, entry, options));
        }
    }
    return side;
}

const ConfigRow* troopScale(const Tables& tables, std::int64_t worldId, int difficulty) {
    for (const ConfigRow& row : tables["regulationMonster_config"].rows()) {
        if (row.integer("worldId") == worldId && row.integer("modulus") == difficulty) return &row;
    }
    return nullptr;
}

std::int64_t fightValue(const Side& side) {
    constexpr int kHpPerPoint = 5;
    std::int64_t value = 0;
    // The division drops the remainder for each fighter: 1004 health, 300 attack and defences of
    // 80 and 70 make 200 + 450 = 650. Rage and finer properties do not count.
    for (const Fighter& fighter : side) value += fighter.hp / kHpPerPoint + fighter.atk + fighter.pdef + fighter.mdef;
    return value;
}

std::int64_t fightValue(const Tables& tables, const Player& player) {
    return fightValue(lineupSide(tables, player));
}

}  // namespace vesk::sandbox
