/*
 * Turns the server's hero entries into cards backed by rows of `roles_config`, and answers
 * questions about a card from its own fields, its template's columns and the player state it
 * points to. Team place, gear and bonds are looked up in that state at the time of the call, so a
 * card keeps no copy of them that could go stale. The leader's card is special: the player's tid,
 * name and level replace its own. Bond checks match requirement cells against a `BondContext`;
 * auto-equip scoring runs the same check on a context that holds a single thing.
 */
#include "model/RoleInfo.h"

#include "base/Text.h"
#include "model/Bonds.h"
#include "model/Lists.h"
#include "model/PlayerState.h"

namespace vesk {
namespace {

// The leaders' templates lie between these two.
constexpr Tid kBelowLeaders = 19000;
constexpr Tid kAboveLeaders = 20000;

constexpr int kTalentsUnlockedByRank = 6;
constexpr int kLowestTalentWithLocks = 4;
constexpr int kLastExpTable = 5;

constexpr std::int64_t kHeroPawnType = 0;
constexpr int kLowestRebirthStar = 4;
constexpr int kLowestRebirthLevel = 3;
constexpr std::int64_t kRebirthGoldStep = 20;

constexpr std::int64_t kBondScore = 100'000;
constexpr std::int64_t kTalentScore = 1000;

template <class T>
bool holdsAny(const std::vector<T>& things, const std::vector<Tid>& tids) {
    // An empty place in the lineup is a card of tid 0. Without the zero test, such a card would
    // meet an alternative that reads as 0.
    return std::ranges::any_of(
        things, [&](const T& thing) { return thing.getTid() != 0 && lists::contains(tids, thing.getTid()); });
}

template <class... Lists>
bool isMet(std::string_view requirement, const Lists&... things) {
    // Each group of alternatives must be met, by any one of them, in any of the lists. With groups
    // {A, B} and {C}, holding B and C is enough, while A and B are not. No groups at all counts as
    // met.
    return std::ranges::all_of(parseRequirements(requirement),
                               [&](const auto& alternatives) { return (holdsAny(things, alternatives) || ...); });
}

// Packs three criteria into one number. A thing that lights a bond, with talent 5 and level 30,
// scores 100000 + 5000 + 30 = 105030. The ranking holds while levels stay below 1000 and talents
// below 100.
std::int64_t scoreOf(const BondContext& thingAlone, int talent, int level, const RoleInfo& role) {
    const bool lightsBond = std::ranges::any_of(
        role.getTemplateJiBans(), [&](const ConfigRow* bond) { return RoleInfo::isJiBanOn(thingAlone, *bond); });
    return (lightsBond ? kBondScore : 0) + talent * kTalentScore + level;
}

}  // namespace

RoleInfo::RoleInfo(const PlayerState& state, Tid tid)
    : RoleInfo(state, tid, state.tables()["roles_config"].find(tid)) {}

// `found` may be null, for an empty card or an unknown template. The id stays `kNoId` and the
// level unset, which is how other methods recognise a template-only card.
RoleInfo::RoleInfo(const PlayerState& state, Tid tid, const ConfigRow* found) : Collectible(state, kNoId, tid, found) {}

RoleInfo RoleInfo::fromEntry(const PlayerState& state, const Json& entry, TemplateRows& rows) {
    const Tid tid = entry["tid"].integer();
    RoleInfo role(state, tid, rows.find(tid));
    role.id_ = entry["id"].integer();
    // A missing level stays unset rather than becoming a stored 0, because `getLevel` tests for
    // exactly that.
    if (const Json& level = entry["level"]; level.present()) role.level_ = level.smallInteger();
    role.rank_ = entry["rank"].smallInteger();
    role.exp_ = lists::amountOf(entry["exp"]);
    return role;
}

bool RoleInfo::isNecessaryHero() const {
    // Both bounds are exclusive. The range alone is not enough: the template must also be flagged
    // as a leader.
    return tid_ > kBelowLeaders && tid_ < kAboveLeaders && cellInteger("isLeader") == 1;
}

Tid RoleInfo::getTid() const {
    const Tid playerTid = state_->playerInfo.playerTid;
    // Until the player's tid is known, the leader keeps the tid of its template. `row_` is not
    // switched along with the tid, so code that needs the columns of the player's tid has to look
    // them up anew.
    return playerTid != 0 && isNecessaryHero() ? playerTid : tid_;
}

std::string RoleInfo::getName() const {
    return isNecessaryHero() ? state_->playerInfo.name : cellText("name");
}

int RoleInfo::getLevel() const {
    // This test comes before the leader's, so a template-only leader shows level 0 and not the
    // player's level.
    if (!level_) return 0;
    return isNecessaryHero() ? state_->playerInfo.getLevel() : *level_;
}

std::string RoleInfo::getShowLevel() const {
    return fmt::format("{}/{}", getLevel(), state_->playerInfo.getLevel());
}

std::string RoleInfo::getTypeNum() const {
    return fmt::format("0{}", getSchool());
}

const ConfigRow* RoleInfo::getNormalAttack() const {
    return state_->tables()["roleSkills_config"].find(cellText("normalAttack"));
}

const ConfigRow* RoleInfo::getSpecialAttack() const {
    return state_->tables()["roleSkills_config"].find(cellText("specialAttack"));
}

std::vector<TianFu> RoleInfo::getTianFus() const {
    std::vector<TianFu> talents;
    int place = 0;
    for (const std::string& id : split_string(cellText("tianFus"), ";")) {
        // Counted before the lookup, so an id without a row still uses up its place and the ranks
        // needed by later talents do not shift.
        ++place;
        const ConfigRow* row = state_->tables()["roleTianfus_config"].find(id);
        if (!row) continue;
        const int unlockRank = place + 1;
        // The talent in place 1 opens at rank 2, the one in place 6 at rank 7; later places do not
        // open by rank. A hero of talent below 4 has them all open from the start.
        const bool unlocked =
            (place <= kTalentsUnlockedByRank && rank_ >= unlockRank) || getTalent() < kLowestTalentWithLocks;
        talents.push_back({row->text("name"), row->text("desc"), unlocked, unlocked ? 0 : unlockRank});
    }
    if (talents.empty()) talents.push_back({"无天赋", "没有天赋"});
    return talents;
}

Stats RoleInfo::levelUpStats() const {
    // An owned hero is looked up again by id, so the figures follow the card in the player's list
    // and not this copy. A template-only card gets the bare template, with no levels and no rank.
    if (id_ != kNoId) return state_->rolesManager().getBaseInfoByRoleId(id_);
    Stats base;
    if (row_) base.addTemplate(*row_, 0, 0, 0);
    return base;
}

std::int64_t RoleInfo::getHp() const {
    return levelUpStats().getTotalHp();
}

std::int64_t RoleInfo::getAtk() const {
    return levelUpStats().getTotalAtk();
}

std::int64_t RoleInfo::getPDef() const {
    return levelUpStats().getTotalPdef();
}

std::int64_t RoleInfo::getMDef() const {
    return levelUpStats().getTotalMdef();
}

double RoleInfo::getGrowHp() const {
    // The grow columns hold hundredths: a cell of 250 is a gain of 2.5 a level.
    return cellNumber("growHp") / 100;
}

double RoleInfo::getGrowAtk() const {
    return cellNumber("growAtk") / 100;
}

double RoleInfo::getGrowPDef() const {
    return cellNumber("growPdef") / 100;
}

double RoleInfo::growMdef() const {
    return cellNumber("growMdef") / 100;
}

bool RoleInfo::isInTeam() const {
    return id_ != kNoId && lists::contains(state_->playerTeamInfo.getTeam(), id_);
}

bool RoleInfo::isBuddie() const {
    return id_ != kNoId && lists::contains(state_->playerTeamInfo.getBuddies(), id_);
}

int RoleInfo::getPosition() const {
    // Also keeps a template-only card, whose id is `kNoId`, from being matched with an empty place
    // of the lineup.
    if (!isInTeam()) return kNoPosition;
    const auto lineup = state_->playerTeamInfo.getTeamRoles();
    const auto found = std::ranges::find(lineup, id_, &RoleInfo::getId);
    return found == lineup.end() ? kNoPosition : static_cast<int>(found - lineup.begin());
}

InstanceId RoleInfo::wornIdAt(WearSlot slot) const {
    // Gear is stored by place in the team, not by hero, so what a hero wears depends on where it
    // stands.
    for (const TeamEquipments& worn : state_->cardTeamEquipmentsInfo.getTeamEquipmentsByPosition(getPosition())) {
        if (worn.index == slot) return worn.id;
    }
    return kNoId;
}

std::optional<Equip> RoleInfo::getEquipByIndex(WearSlot slot) const {
    // Equipment and treasures live in separate lists. The slot decides which list an id belongs
    // to, so the wrong kind of slot must stop here.
    if (isTreasureSlot(slot)) return std::nullopt;
    return state_->playerEquipInfo.getEquipById(wornIdAt(slot));
}

std::optional<Treasure> RoleInfo::getTreasureByIndex(WearSlot slot) const {
    if (!isTreasureSlot(slot)) return std::nullopt;
    return state_->playerTreasuresInfo.getTreasureById(wornIdAt(slot));
}

std::vector<const ConfigRow*> RoleInfo::getTemplateJiBans() const {
    std::vector<const ConfigRow*> rows;
    for (const std::int64_t id : parseIdList(cellText("jiBans"))) {
        // Ids without a row are dropped here, whereas `RolesManager::getJiBanInfoById` puts a
        // placeholder in their place.
        if (const ConfigRow* bond = state_->tables()["roleJibans_config"].find(id)) rows.push_back(bond);
    }
    return rows;
}

std::string RoleInfo::createJiBanDesc(const ConfigRow& bond) const {
    const Tables& tables = state_->tables();
    return bonds::heroesText(tables, bond) + bonds::gearText(tables, bond) + bonds::ratesText(bond, ",", "血量");
}

BondContext RoleInfo::getBondContext() const {
    BondContext context;
    if (id_ == kNoId) return context;
    context.roles = state_->playerTeamInfo.getTeamRoles();
    context.buddies = state_->playerTeamInfo.getBuddyRoles();
    for (const TeamEquipments& worn : state_->cardTeamEquipmentsInfo.getTeamEquipmentsByPosition(getPosition())) {
        // The worn entry carries just an id, and its slot tells which list to search. An id that
        // is no longer owned is skipped.
        if (isTreasureSlot(worn.index)) {
            const auto treasure = state_->playerTreasuresInfo.getTreasureById(worn.id);
            if (treasure) context.treasures.push_back(*treasure);
        } else if (const auto equip = state_->playerEquipInfo.getEquipById(worn.id)) {
            context.equips.push_back(*equip);
        }
    }
    return context;
}

bool RoleInfo::isJiBanOn(const BondContext& context, const ConfigRow& bond) {
    // The three demands must hold together. A hero demand may be met from the lineup or from the
    // buddies.
    return isMet(bond.text("templateEquipment"), context.equips) &&
           isMet(bond.text("templateTreasure"), context.treasures) &&
           isMet(bond.text("templateRole"), context.roles, context.buddies);
}

std::int64_t RoleInfo::getUpdateExpByLevel(int level) const {
    const ConfigRow* needs = state_->tables()["roleLevelExps_config"].find(level);
    if (!needs) return 0;
    // Reads the template of `getTid`, not `row_`: for the leader, the two can differ.
    const std::int64_t table = RoleInfo(*state_, getTid()).cellInteger("expTable");
    // Tables 1 to 4 have their own column; any other value falls back to the fifth. So 3 reads
    // "exp3", while 0 and 7 both read "exp5".
    return needs->integer(fmt::format("exp{}", table >= 1 && table < kLastExpTable ? table : kLastExpTable));
}

std::int64_t RoleInfo::getAddtionalExp() const {
    std::int64_t worth = RoleInfo(*state_, getTid()).cellInteger("exp") + exp_;
    // A hero of level 4 has passed levels 1, 2 and 3. At level 0 or 1 the loop adds nothing, which
    // leaves the template's exp plus the exp within the level.
    const int levelsPassed = std::min(getLevel() - 1, kMaxPlayerLevel);
    for (int level = 1; level <= levelsPassed; ++level) worth += getUpdateExpByLevel(level);
    return worth;
}

std::int64_t RoleInfo::getSellMoney() const {
    return getBaseSellMoney() + getAddtionalExp();
}

std::int64_t RoleInfo::getGrowGold() const {
    // Rank 0 costs 20, rank 3 costs 80.
    return kRebirthGoldStep * (rank_ + 1);
}

int RoleInfo::getComposedNum() const {
    switch (getStar()) {
        case 4: return 15;
        case 5:
        case 6: return 30;
        default: state_->reportError("这是4星以下的武将有碎片吗？？"); return 0;
    }
}

std::int64_t autoEquipScore(const Equip& equip, const RoleInfo& role) {
    // The context holds this one thing, so a bond that also needs a hero or another kind of gear
    // is not counted as lit.
    return scoreOf({.equips = {equip}}, equip.getTalent(), equip.getLevel(), role);
}

std::int64_t autoEquipScore(const Treasure& treasure, const RoleInfo& role) {
    return scoreOf({.treasures = {treasure}}, treasure.getTalent(), treasure.getLevel(), role);
}

std::vector<RoleInfo> PlayerRolesInfo::getcanResolve() const {
    return lists::lowestStarFirst(lists::filtered(roles_, [](const RoleInfo& role) {
        // Heroes in use, as lineup or buddy, are kept out, and so is one with any rank.
        return !role.isInTeam() && !role.isBuddie() && role.getRank() < 1 && role.hasPawnReward(kHeroPawnType);
    }));
}

std::vector<RoleInfo> PlayerRolesInfo::getcanGrow() const {
    return lists::lowestStarFirst(lists::filtered(roles_, [](const RoleInfo& role) {
        return !role.isInTeam() && !role.isBuddie() && role.getStar() >= kLowestRebirthStar &&
               role.getLevel() >= kLowestRebirthLevel;
    }));
}

void PlayerRolesInfo::setRoles(const Json& list) {
    // Shared by the entries of this one read, so copies of the same hero need not search the table
    // again. The old list is replaced as a whole, not merged.
    TemplateRows rows(state_->tables()["roles_config"]);
    roles_ = lists::readObjects(list, [&](const Json& entry) { return RoleInfo::fromEntry(*state_, entry, rows); });
}

}  // namespace vesk
