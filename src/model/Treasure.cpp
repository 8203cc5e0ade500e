/*
 * Builds treasures from the server's entries and derives their texts, exp, stats and bonds from
 * the columns of `treasures_config`, then selects and sorts the player's list for different uses.
 * A tid without a row gets a built-in placeholder row, so column reads need no null check. Whether
 * a treasure is worn, and by whom, is asked of the team's equipment by id at the time of the call.
 * Selections return sorted or filtered copies and leave the stored list in the server's order.
 */
#include "model/Treasure.h"

#include <tuple>

#include "base/Text.h"
#include "model/Bonds.h"
#include "model/Lists.h"
#include "model/PlayerState.h"

namespace vesk {
namespace {

// The third status counts from this level on and the fourth from the next constant.
// `getLockAttributeFlag` and `getPoints` both use them, so what is shown as open is also what
// counts in the stats.
constexpr int kThirdStatusLevel = 20;
constexpr int kFourthStatusLevel = 40;
constexpr std::int64_t kUnreachableExp = 99'999'999'999;
constexpr int kLowestPawnedStar = 5;
constexpr Tid kFirstUnpawnableTid = 62370;  // the fodder and the essence

// It can be neither worn, refined nor chosen as fodder.
const ConfigTable& errorTreasure() {
    // Static because cards made from it go on referring to its row; the table has to outlive them.
    // Its price of -1 keeps such a card out of `getCanSell`, and its `rankTable` of -1 out of
    // `getCanRank`.
    static const ConfigTable table = ConfigTable::parse(
        "treasures_config",
        "id\tname\tpic\ttype\tstatus1\tstatus2\tstatus3\tstatus4\ttalent\tstar\tbase\tgrow\texp\tpiceses\tprice\t"
        "point\trankPoint\trankGrow\trankTable\tlevelTable\tdesc\tisWear\n"
        "62400\t错误宝物\t1\t22\t0*0\t0*0\t0*0\t0*0\t1\t5\t0\t0\t1000\t4041,4042,4043\t-1\t0\t0\t0\t-1\t-1\t\t0\n");
    return table;
}

std::vector<Treasure> inDisplayOrder(const std::vector<Treasure>& treasures) {
    return lists::highestFirst(treasures, [](const Treasure& treasure) {
        // Worn treasures come first, then higher talent, level and rank. The name settles what is
        // left, so equal treasures of one kind stay together.
        return std::tuple(treasure.isInTeam(), treasure.getTalent(), treasure.getLevel(), treasure.getRank(),
                          treasure.getName());
    });
}

}  // namespace

std::string getStatusByStr(const Tables& tables, std::string_view entry) {
    const auto pieces = split_string(entry, "*");
    // The entry is a property id with an optional value after "*". An unknown property gives an
    // empty text.
    const ConfigRow* property = pieces.empty() ? nullptr : tables["rolePoints_config"].find(pieces[0]);
    if (!property) return "";
    const std::string& name = property->text("name");
    if (pieces.size() == 1) return name;
    if (property->text("isRate") != "1") return name + " +" + pieces[1];
    // Rates are stored in hundredths of a percent: a value of 500 shows as "+5%". Other properties
    // show the value as it is written.
    return name + " +" + numberText(parseNumber(pieces[1]).value_or(0) / 100) + "%";
}

Treasure::Treasure(const PlayerState& state, Tid tid)
    : Treasure(state, tid, state.tables()["treasures_config"].find(tid)) {}

Treasure::Treasure(const PlayerState& state, Tid tid, const ConfigRow* found)
    : Collectible(state, kNoId, tid, rowOr(found, errorTreasure())) {}

Treasure Treasure::fromEntry(const PlayerState& state, const Json& entry, TemplateRows& rows) {
    const Tid tid = entry["tid"].integer();
    Treasure treasure(state, tid, rows.find(tid));
    treasure.id_ = entry["id"].integer();
    treasure.level_ = entry["level"].smallInteger();
    treasure.rank_ = entry["rank"].smallInteger();
    treasure.exp_ = lists::amountOf(entry["exp"]);
    return treasure;
}

std::string Treasure::getTypeNum() const {
    switch (getType()) {
        case WearSlot::Horse: return "09";
        case WearSlot::Book:
        case WearSlot::Essence: return "10";
        default: state_->reportError("没有此类型的宝物 getTypeNum()"); return "10";
    }
}

bool Treasure::isWearable() const {
    return cellInteger("isWear") == 1;
}

bool Treasure::isFodder() const {
    // A treasure without a level table cannot gain levels itself, which is what marks it as food
    // for others.
    return cellText("levelTable") == kNoneCell;
}

bool Treasure::isRankable() const {
    // Text that is not a number counts as 0, so it is not rankable, and neither is a negative
    // table.
    return parseNumber(cellText("rankTable")).value_or(0) > 0;
}

bool Treasure::isInTeam() const {
    return state_->cardTeamEquipmentsInfo.positionOfTreasure(id_).has_value();
}

std::optional<RoleInfo> Treasure::getRole() const {
    return state_->playerTeamInfo.wearerAt(state_->cardTeamEquipmentsInfo.positionOfTreasure(id_));
}

std::optional<std::int64_t> Treasure::expOfLevel(int level) const {
    const ConfigRow* row = state_->tables()["treasureLevelExps_config"].find(level);
    // The treasure's table number picks the column: table 2 reads "exp2". A missing row or column
    // gives no value rather than 0, so that callers can choose their own fallback.
    const std::string column = "exp" + cellText("levelTable");
    if (!row || !row->has(column)) return std::nullopt;
    return row->integer(column);
}

std::int64_t Treasure::getAllExp() const {
    std::int64_t worth = exp_ + cellInteger("exp");
    // Treasure levels start at 0, unlike those of heroes: level 3 adds the costs of levels 0, 1
    // and 2. The template's exp and the exp within the level come on top.
    for (int level = 0; level < std::min(level_, kMaxTreasureLevel); ++level) worth += expOfLevel(level).value_or(0);
    return worth;
}

std::int64_t Treasure::getNeedEXP() const {
    // Where the table has no cost, the need is set so high that no real amount of exp reaches it.
    return expOfLevel(level_).value_or(kUnreachableExp);
}

int Treasure::getXMoeny() const {
    switch (getStar()) {
        case 3: return 5;
        case 4: return 10;
        case 5: return 15;
        default: return 0;
    }
}

std::int64_t Treasure::getSellMoney() const {
    return cellInteger("price");
}

std::int64_t Treasure::mainValue() const {
    // In hundredths of a percent, as the text divides it by 100: base 500 and grow 50 at level 10
    // make 1000, shown as 10%.
    return cellInteger("base") + cellInteger("grow") * level_;
}

std::string Treasure::statusText(std::string_view column) const {
    return getStatusByStr(state_->tables(), cellText(column));
}

std::vector<std::string> Treasure::getAttribute() const {
    const auto mainLine = [this](std::string_view stat) {
        // A treasure without a base value has no main stat; it shows the exp it is worth as food
        // instead.
        if (cellInteger("base") <= 0) return fmt::format("经验 +{}", cellInteger("exp") + exp_);
        return fmt::format("{} +{}%", stat, numberText(static_cast<double>(mainValue()) / 100));
    };
    std::string first;
    switch (getType()) {
        case WearSlot::Horse: first = mainLine("攻击"); break;
        case WearSlot::Book: first = mainLine("生命"); break;
        case WearSlot::Essence: first = "宝物精华"; break;
        // An unknown type gives an empty list, so a caller must not count on three lines.
        default: state_->reportError("没有此类型的宝物"); return {};
    }
    return {first, statusText("status1"), statusText("status2")};
}

std::array<std::string, 2> Treasure::getLockAttribute() const {
    return {statusText("status3"), statusText("status4")};
}

std::array<bool, 2> Treasure::getLockAttributeFlag() const {
    return {level_ >= kThirdStatusLevel, level_ >= kFourthStatusLevel};
}

std::string Treasure::getRankAttribute(int step) const {
    // A step past the highest rank falls back to the current rank, so a preview at the cap repeats
    // the present value. Step 0 describes the treasure as it is.
    const int rank = rank_ + step <= kMaxTreasureRank ? rank_ + step : rank_;
    return fmt::format("{} +{}", statusText("rankPoint"), cellInteger("rankGrow") * rank);
}

std::vector<IdCount> Treasure::getPoints() const {
    std::vector<IdCount> points;
    const auto addStatus = [&](std::string_view column) {
        // A status cell that does not parse is left out, so the number of points before the last
        // two varies.
        if (const auto status = parseIdCount(cellText(column))) points.push_back(*status);
    };
    addStatus("status1");
    addStatus("status2");
    if (level_ >= kThirdStatusLevel) addStatus("status3");
    if (level_ >= kFourthStatusLevel) addStatus("status4");
    // The main stat must stay last but one and the rank stat last:
    // `RolesManager::getBaseInfoByRoleId` finds the main stat by counting from the end.
    points.push_back({cellInteger("point"), mainValue()});
    points.push_back({cellInteger("rankPoint"), cellInteger("rankGrow") * rank_});
    return points;
}

std::vector<TreasureBond> Treasure::getJiBan() const {
    const Tables& tables = state_->tables();
    std::vector<TreasureBond> entries;
    bool leaderListed = false;
    for (const ConfigRow& role : tables["roles_config"].rows()) {
        for (const std::int64_t bondId : parseIdList(role.text("jiBans"))) {
            const ConfigRow* bond = tables["roleJibans_config"].find(bondId);
            // The bond's cell must read as this very tid. The test for 0 keeps an empty card from
            // collecting bonds.
            if (!bond || tid_ == 0 || parseInteger(bond->text("templateTreasure")) != tid_) continue;

            TreasureBond entry{role.integer("id"), role.text("name"), bond->text("name"),
                               bonds::ratesText(*bond, " ", "生命")};
            if (role.text("isLeader") == "1") {
                // There are several leader templates but one player, so the first match is listed
                // under the player's tid and name and later leader matches are skipped.
                // `std::exchange` sets the flag and returns what it was before.
                if (std::exchange(leaderListed, true)) continue;
                entry.roleTid = state_->playerInfo.playerTid;
                entry.roleName = state_->playerInfo.name;
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::vector<Treasure> PlayerTreasuresInfo::getAllTreasures() const {
    return inDisplayOrder(treasures_);
}

std::vector<Treasure> PlayerTreasuresInfo::getTreasuresByType(WearSlot type, InstanceId excluded) const {
    return inDisplayOrder(lists::filtered(treasures_, [&](const Treasure& treasure) {
        // Worn treasures stay in, ahead of the rest; `excluded` takes out a single one by its id.
        return treasure.isWearable() && treasure.getType() == type && treasure.getId() != excluded;
    }));
}

std::optional<Treasure> PlayerTreasuresInfo::getTreasureById(InstanceId id) const {
    return lists::findById(treasures_, id);
}

std::vector<Treasure> PlayerTreasuresInfo::getRoleTreasuresByRoleId(InstanceId roleId) const {
    return inDisplayOrder(lists::wornBy(treasures_, roleId));
}

std::vector<Treasure> PlayerTreasuresInfo::getCanEatByType(WearSlot type, InstanceId id) const {
    const auto food = lists::filtered(treasures_, [&](const Treasure& treasure) {
        return treasure.getType() == type && !treasure.isInTeam() && treasure.getId() != id;
    });
    // The key is negated, so the food with the least exp in its template comes first.
    return lists::highestFirst(food, [](const Treasure& treasure) { return -treasure.getTreasure().integer("exp"); });
}

std::vector<Treasure> PlayerTreasuresInfo::getAutoCanEatByType(WearSlot type, InstanceId id) const {
    // Narrows the choice to treasures that cannot level, so automatic feeding does not use up one
    // that could be raised.
    return lists::filtered(getCanEatByType(type, id), std::mem_fn(&Treasure::isFodder));
}

std::vector<Treasure> PlayerTreasuresInfo::getBestTreasureNotInTeam(WearSlot type, const RoleInfo& role) const {
    const auto spare = lists::filtered(treasures_, [&](const Treasure& treasure) {
        return treasure.isWearable() && treasure.getType() == type && !treasure.isInTeam();
    });
    // The whole list is returned, best first for this hero, and it is empty when nothing is spare.
    // The same treasure can rank differently for another hero, because bonds count in the score.
    return lists::highestFirst(spare, [&](const Treasure& treasure) { return autoEquipScore(treasure, role); });
}

bool PlayerTreasuresInfo::beforeIsGoodThenAfter(const Treasure& candidate, const Treasure& worn,
                                                const RoleInfo& role) const {
    // Strictly greater, so a candidate of equal score does not displace the worn one.
    return autoEquipScore(candidate, role) > autoEquipScore(worn, role);
}

std::vector<Treasure> PlayerTreasuresInfo::getCanRank() const {
    return lists::filtered(treasures_, std::mem_fn(&Treasure::isRankable));
}

std::vector<Treasure> PlayerTreasuresInfo::getCanSell() const {
    return lists::filtered(
        treasures_, [](const Treasure& treasure) { return treasure.getSellMoney() > 0 && !treasure.isInTeam(); });
}

std::vector<Treasure> PlayerTreasuresInfo::getcanResolve() const {
    return lists::lowestStarFirst(lists::filtered(treasures_, [](const Treasure& treasure) {
        // The essence is kept out twice, by its type and by its tid; the tid bound also stops the
        // fodder, whose type may be a wearable one.
        return !treasure.isInTeam() && treasure.getStar() >= kLowestPawnedStar &&
               treasure.getType() != WearSlot::Essence && treasure.getTid() < kFirstUnpawnableTid;
    }));
}

void PlayerTreasuresInfo::setTreasures(const Json& list) {
    // One row memory for the whole read, so repeated tids need not be searched again. The new list
    // replaces the old one, which ends references into it.
    TemplateRows rows(state_->tables()["treasures_config"]);
    treasures_ = lists::readObjects(list, [&](const Json& entry) { return Treasure::fromEntry(*state_, entry, rows); });
}

}  // namespace vesk
