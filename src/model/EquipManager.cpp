/*
 * Picks pieces out of the player's equipment: unworn, sellable, of one kind, best for a hero, or
 * counted by suit. No list is kept here: a call reads `state_` anew and hands out copies, so a
 * result does not follow later merges.
 */
#include <tuple>

#include "model/Lists.h"
#include "model/PlayerState.h"

namespace vesk {
namespace {

constexpr int kHighestSellableStar = 3;

}  // namespace

std::optional<Equip> EquipManager::getEquipById(InstanceId id) const {
    return state_.playerEquipInfo.getEquipById(id);
}

std::vector<Equip> EquipManager::getEquipBag() const {
    return lists::filtered(state_.playerEquipInfo.getAllEquips(), [](const Equip& equip) { return !equip.isInTeam(); });
}

std::vector<Equip> EquipManager::setEquipSort() const {
    return lists::highestFirst(state_.playerEquipInfo.getAllEquips(), [](const Equip& equip) {
        // Compared from left to right, so a worn piece of low talent still precedes an unworn one
        // of high talent, and level decides only between equal talents.
        return std::tuple(equip.isInTeam(), equip.getTalent(), equip.getLevel());
    });
}

std::vector<Equip> EquipManager::getEquipByType(WearSlot type, InstanceId excluded) const {
    return lists::filtered(setEquipSort(),
                           [&](const Equip& equip) { return equip.getType() == type && equip.getId() != excluded; });
}

std::vector<Equip> EquipManager::getCanSell() const {
    return lists::filtered(setEquipSort(), [](const Equip& equip) {
        return !equip.isInTeam() && equip.getStar() <= kHighestSellableStar;
    });
}

std::optional<Equip> EquipManager::getBestEquipNotInTeam(WearSlot type, const RoleInfo& role) const {
    std::optional<Equip> best;
    for (const Equip& equip : getEquipBag()) {
        // `!best` must be tested first, since `*best` may not be read while it is empty. On a tie
        // the earlier piece stays.
        if (equip.getType() == type && (!best || beforeIsGoodThenAfter(equip, *best, role))) best = equip;
    }
    return best;
}

bool EquipManager::beforeIsGoodThenAfter(const Equip& candidate, const Equip& worn, const RoleInfo& role) const {
    return autoEquipScore(candidate, role) > autoEquipScore(worn, role);
}

std::vector<WornSuit> EquipManager::getSuitInfoByPosition(int serverPosition) const {
    return suitsAmong(state_.playerTeamInfo.getRoleAt(serverPosition).getBondContext().equips);
}

}  // namespace vesk
