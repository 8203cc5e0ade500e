/*
 * Answers questions that span the player's collections: finding a hero by id, sorting heroes for
 * lists, counting or gathering what is owned of a template, and working out a hero's level-up
 * stats and bonds. It keeps no results; they are computed from the shared player state and handed
 * out as copies. A tid's range decides which collection is searched. Stats build up in a fixed
 * order, from template through gear, suits and talents to bonds, and bonds are judged by a
 * stricter reading of the requirement cells than that of `RoleInfo::isJiBanOn`.
 */
#include <tuple>

#include "base/Text.h"
#include "model/Bonds.h"
#include "model/Lists.h"
#include "model/PlayerState.h"

namespace vesk {
namespace {

constexpr std::int64_t kBagExpansionGoldStep = 25;

// The groups of the hero list, from its end to its head.
enum class HeroGroup { Spare, Buddy, Lineup, Leader };

HeroGroup groupOf(const RoleInfo& role) {
    // The leader is tested first, as it may stand in the lineup too and would otherwise lose its
    // own group. The enum's order serves as the sort key, so a later value comes higher in the
    // list.
    if (role.isNecessaryHero()) return HeroGroup::Leader;
    if (role.isInTeam()) return HeroGroup::Lineup;
    return role.isBuddie() ? HeroGroup::Buddy : HeroGroup::Spare;
}

template <class T>
std::vector<T> ofTemplate(const std::vector<T>& owned, Tid tid) {
    // Compares `getTid`, so the leader is found under the player's tid and not under that of its
    // stored template.
    return lists::filtered(owned, [tid](const T& thing) { return thing.getTid() == tid; });
}

template <class T>
std::int64_t countGear(const std::vector<T>& owned, Tid tid, bool freeOnly) {
    return std::ranges::count_if(ofTemplate(owned, tid), [&](const T& gear) { return !freeOnly || !gear.isInTeam(); });
}

template <class T>
std::vector<Collectible> spareCopies(const std::vector<T>& owned, Tid tid, InstanceId excluded) {
    std::vector<Collectible> copies;
    for (const T& thing : ofTemplate(owned, tid)) {
        // The vector holds plain `Collectible` objects, so the copy keeps that base part and drops
        // the fields of the derived type.
        if (!thing.isInTeam() && thing.getId() != excluded) copies.push_back(thing);
    }
    return copies;
}

// Here every entry must be one plain id: neither "12001||10027" nor "null" is ever met.
template <class... Lists>
bool isPlainlyMet(const std::string& requirement, const Lists&... things) {
    // A cell that demands nothing is met. Since that makes a bond with three such cells look met,
    // `CanSuitJibanByTid` has to rule it out beforehand.
    if (requirement == kNoneCell) return true;
    return std::ranges::all_of(split_string(requirement, ","), [&](const std::string& entry) {
        // Text that is not a number turns into 0 and fails the whole requirement. Zero must fail
        // by itself because empty places in the lineup have tid 0 and would match it.
        const Tid tid = parseInteger(entry).value_or(0);
        return tid != 0 && (!ofTemplate(things, tid).empty() || ...);
    });
}

}  // namespace

std::optional<RoleInfo> RolesManager::getRoleById(InstanceId id) const {
    return lists::findById(state_.playerRolesInfo.getRoles(), id);
}

Tid RolesManager::getTidById(InstanceId id) const {
    const auto role = getRoleById(id);
    return role ? role->getTid() : 0;
}

std::int64_t RolesManager::getExpByRoleId(InstanceId id) const {
    const auto role = getRoleById(id);
    return role ? role->getAddtionalExp() : 0;
}

std::string RolesManager::getNameByTid(Tid tid) const {
    // The player's own name wins over the template's. The first test guards the read of
    // `playerInfo` while there is no player yet.
    if (state_.hasPlayer() && tid == state_.playerInfo.playerTid) return state_.playerInfo.name;
    if (const ConfigRow* role = state_.tables()["roles_config"].find(tid)) return role->text("name");
    state_.reportError(fmt::format("role表中无此id {}", tid));
    return "无名氏";
}

std::vector<RoleInfo> RolesManager::setRolesSort() const {
    return lists::highestFirst(state_.playerRolesInfo.getRoles(), [](const RoleInfo& role) {
        // Compared from left to right: group, then talent, then level, then rank. A spare hero of
        // high talent therefore still comes after each buddy.
        return std::tuple(groupOf(role), role.getTalent(), role.getLevel(), role.getRank());
    });
}

std::vector<RoleInfo> RolesManager::getRolesNotInTeam() const {
    // Narrower than its name: buddies are left out as well as the lineup and the leader. The
    // sorted order is kept.
    return lists::filtered(setRolesSort(), [](const RoleInfo& role) { return groupOf(role) == HeroGroup::Spare; });
}

std::vector<RoleInfo> RolesManager::getCanSell() const {
    // A base price of 0 can still be sold; a negative one marks a hero that cannot.
    return lists::filtered(getRolesNotInTeam(), [](const RoleInfo& role) { return role.getBaseSellMoney() >= 0; });
}

std::int64_t RolesManager::getCountByTid(Tid tid, bool freeOnly, InstanceId excludedRole) const {
    switch (tidRange(tid)) {
        case TidRange::Hero:
            return std::ranges::count_if(ofTemplate(state_.playerRolesInfo.getRoles(), tid), [&](const RoleInfo& role) {
                // Heroes in the lineup are not counted even without `freeOnly`, unlike worn gear.
                // With one copy in the lineup, one buddy and one spare, the count is 2, or 1 with
                // `freeOnly`. `excludedRole` matters just for heroes and with `freeOnly`.
                return !role.isInTeam() && (!freeOnly || (!role.isBuddie() && role.getId() != excludedRole));
            });
        case TidRange::Equipment: return countGear(state_.playerEquipInfo.getAllEquips(), tid, freeOnly);
        case TidRange::Treasure: return countGear(state_.playerTreasuresInfo.getAllTreasures(), tid, freeOnly);
        case TidRange::Item: {
            std::int64_t count = 0;
            // Items stack, so the sizes of the stacks are added up rather than the number of
            // entries.
            for (const CardItem& stack : ofTemplate(state_.cardItemsInfo.getAllItems(), tid)) count += stack.getCount();
            return count;
        }
        default: return 0;
    }
}

std::vector<Collectible> RolesManager::getCanEatByTid(Tid tid, InstanceId excluded) const {
    switch (tidRange(tid)) {
        case TidRange::Hero: return spareCopies(state_.playerRolesInfo.getRoles(), tid, excluded);
        case TidRange::Equipment: return spareCopies(state_.playerEquipInfo.getAllEquips(), tid, excluded);
        case TidRange::Treasure: return spareCopies(state_.playerTreasuresInfo.getAllTreasures(), tid, excluded);
        case TidRange::Item: {
            // Stacks are returned whole: nobody wears an item, and `excluded` is not applied to
            // them.
            const auto stacks = ofTemplate(state_.cardItemsInfo.getAllItems(), tid);
            return {stacks.begin(), stacks.end()};
        }
        default: state_.reportError(fmt::format("该tid没有进行数量统计，请一定要检查 {}", tid)); return {};
    }
}

std::optional<Collectible> RolesManager::getObjByTid(Tid tid) const {
    // Pieces lead to the thing they compose, through a column of their own row. A piece without a
    // row gives 0, which makes an empty card rather than no result.
    const auto target = [&](std::string_view column) {
        const ConfigRow* piece = state_.tables().findTemplate(tid);
        return piece ? piece->integer(column) : 0;
    };
    switch (tidRange(tid)) {
        case TidRange::Hero: return RoleInfo(state_, tid);
        case TidRange::HeroPiece: return RoleInfo(state_, target("templateId"));
        case TidRange::Equipment: return Equip(state_, tid);
        case TidRange::EquipmentPiece: return Equip(state_, target("templateId"));
        case TidRange::Treasure: return Treasure(state_, tid);
        // Treasure pieces name their target in another column than the pieces of heroes and
        // equipment.
        case TidRange::TreasurePiece: return Treasure(state_, target("targetId"));
        case TidRange::Item: return CardItem(state_, tid);
        default: return std::nullopt;
    }
}

std::string RolesManager::getBagCount(std::size_t used, BagType bag) const {
    return fmt::format("{}/{}", used, state_.getBagMaxByType(bag));
}

std::int64_t RolesManager::getUpdateBagGold(BagType bag) const {
    // The price grows with the count of the bag: 25 at a count of 0, 75 at a count of 2.
    return (state_.bags.countOf(static_cast<int>(bag)) + 1) * kBagExpansionGoldStep;
}

Stats RolesManager::getBaseInfoByRoleId(InstanceId id) const {
    Stats stats;
    const auto role = getRoleById(id);
    // Looked up by `getTid`, so the leader's stats come from the player's tid. An unknown hero or
    // template gives stats with nothing added.
    const ConfigRow* row = role ? state_.tables()["roles_config"].find(role->getTid()) : nullptr;
    if (!row) return stats;
    // A hero starts at level 1, so level 10 has nine gains behind it.
    stats.addTemplate(*row, role->getLevel() - 1, role->getLevel(), role->getRank());
    // Gear, suits, talents and bonds count for the lineup alone; buddies and spare heroes end with
    // the template's figures.
    if (!role->isInTeam()) return stats;

    const BondContext worn = role->getBondContext();
    for (const Equip& equip : worn.equips) stats.addEquip(equip);
    for (const Treasure& treasure : worn.treasures) {
        // The main stat, last but one of the points, is added first here; the order of sums decides the rounding.
        auto points = treasure.getPoints();
        // Turns {status1, status2, main, rank} into {main, status1, status2, rank}. It needs at
        // least two points, which `getPoints` guarantees by adding the last two without a
        // condition.
        std::rotate(points.begin(), points.end() - 2, points.end() - 1);
        stats.effect(points);
    }
    for (const WornSuit& suit : suitsAmong(worn.equips)) stats.addSuitTier(*suit.suit, suit.count);
    for (const std::int64_t talentId : parseIdList(row->text("tianFus"))) {
        const ConfigRow* talent = state_.tables()["roleTianfus_config"].find(talentId);
        if (talent) stats.effect(parseEffects(talent->text("effect")));
    }
    for (const JiBanInfo& bond : getJiBanInfoById(id, role->getTid())) {
        if (!bond.met) continue;
        // The shares are fractions and the stats take percents, so 0.15 goes in as 15. A rate the
        // bond does not have counts as 0.
        stats.setInfo(PropertyId::kAtkRate, bond.atkShare.value_or(0) * 100);
        stats.setInfo(PropertyId::kDefRate, bond.defShare.value_or(0) * 100);
        stats.setInfo(PropertyId::kHpRate, bond.hpShare.value_or(0) * 100);
    }
    return stats;
}

bool RolesManager::CanSuitJibanByTid(InstanceId id, const ConfigRow& bond) const {
    const auto role = getRoleById(id);
    if (!role || !role->isInTeam()) return false;

    const std::string& heroes = bond.text("templateRole");
    const std::string& equips = bond.text("templateEquipment");
    const std::string& treasures = bond.text("templateTreasure");
    // Must come before the checks below, which would each pass and light a bond that asks for
    // nothing.
    if (heroes == kNoneCell && equips == kNoneCell && treasures == kNoneCell) return false;

    const BondContext context = role->getBondContext();
    return isPlainlyMet(heroes, context.roles, context.buddies) && isPlainlyMet(equips, context.equips) &&
           isPlainlyMet(treasures, context.treasures);
}

std::vector<JiBanInfo> RolesManager::getJiBanInfoById(InstanceId id, Tid tid) const {
    const Tables& tables = state_.tables();
    const ConfigRow* role = tables["roles_config"].find(tid);
    // `tid` supplies the bonds and `id` the hero they are judged for. A hero outside the lineup
    // still gets the texts, with no bond met.
    if (!role) return {};

    std::vector<JiBanInfo> infos;
    for (const std::string& bondId : split_string(role->text("jiBans"), ";")) {
        const ConfigRow* bond = tables["roleJibans_config"].find(bondId);
        if (!bond) {
            // Keeps the entry in its place, so the list has as many entries as the cell has ids.
            infos.push_back({.name = "无羁绊", .desc = "角色没有配羁绊"});
            continue;
        }
        const std::string heroes = bonds::heroesText(tables, *bond);
        infos.push_back({.name = bond->text("name"),
                         .desc = (heroes.empty() ? "" : "与" + heroes) + bonds::gearText(tables, *bond) +
                                 bonds::ratesText(*bond, "", "血量"),
                         .met = CanSuitJibanByTid(id, *bond),
                         .atkShare = bonds::share(*bond, "atkRate"),
                         .defShare = bonds::share(*bond, "defRate"),
                         .hpShare = bonds::share(*bond, "hpRate")});
    }
    return infos;
}

}  // namespace vesk
