/*
 * Derives a player's page layout from the level table, looks up what a position wears, and
 * compares that with the spare pieces. `autoEquipChanges` asks `wornId` about each slot and
 * returns the swaps as a list. The player state is only read, so a caller has to carry the changes
 * out itself.
 */
#include "screens/camp/LineupRules.h"

namespace vesk::lineup {

Pages::Pages(const PlayerState& owner) {
    const ConfigTable& positions = owner.tables()["team_config"];
    for (const ConfigRow& row : positions.rows()) {
        if (row.integer("level") <= owner.playerInfo.getLevel()) ++open;
    }
    // Relies on rows keyed from 0 with rising levels: with three open, key 3 is the next to open.
    // When no such row exists, `nextOpensAt` stays 0.
    if (const ConfigRow* locked = positions.find(open)) nextOpensAt = static_cast<int>(locked->integer("level"));
}

InstanceId wornId(const PlayerState& owner, int position, WearSlot slot) {
    for (const TeamEquipments& worn : owner.cardTeamEquipmentsInfo.teamEquipments) {
        if (worn.position == position && worn.index == slot) return worn.id;
    }
    return kNoId;
}

std::vector<WearChange> autoEquipChanges(const PlayerState& owner, int position) {
    const RoleInfo member = owner.playerTeamInfo.getRoleAt(position);
    std::vector<WearChange> changes;

    const EquipManager equipment = owner.equipManager();
    for (const WearSlot slot : kEquipSlots) {
        const std::optional<Equip> best = equipment.getBestEquipNotInTeam(slot, member);
        if (!best) continue;
        // An empty slot yields `kNoId`. A piece that cannot be found counts as nothing worn, so
        // the spare is taken without a comparison.
        const std::optional<Equip> worn = equipment.getEquipById(wornId(owner, position, slot));
        if (!worn || equipment.beforeIsGoodThenAfter(*best, *worn, member)) changes.push_back({slot, best->getId()});
    }

    const PlayerTreasuresInfo& treasures = owner.playerTreasuresInfo;
    for (const WearSlot slot : kTreasureSlots) {
        const std::vector<Treasure> spares = treasures.getBestTreasureNotInTeam(slot, member);
        // Only the first spare is considered, and `front` needs a list that is not empty.
        if (spares.empty()) continue;
        const Treasure& best = spares.front();
        const std::optional<Treasure> worn = treasures.getTreasureById(wornId(owner, position, slot));
        if (!worn || treasures.beforeIsGoodThenAfter(best, *worn, member)) changes.push_back({slot, best.getId()});
    }
    return changes;
}

}  // namespace vesk::lineup
