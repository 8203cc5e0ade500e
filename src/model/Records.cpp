/*
 * Turns the arrays of a reply into plain records and answers questions about them by scanning the
 * lists. The setters rebuild their lists whole, so an entry that the new array lacks is gone.
 * `RecruitInfo::merge` differs: it falls back to the current values. World totals and the camp
 * filter also need the config tables, since the records hold only ids.
 */
#include "model/Records.h"

#include "model/Lists.h"

namespace vesk {
namespace {

// Ids looked up in `dailyData`, where being in the list is what sets a flag; no count is read.
constexpr std::int64_t kNoonMealFlag = 10001;
constexpr std::int64_t kEveningMealFlag = 10002;
constexpr std::int64_t kSignedInFlag = 20001;

// These totals sit in the same `levelCounts` list as the counts of single stages, and are found by
// the same lookup.
constexpr std::int64_t kEliteCounter = 30000;
constexpr std::int64_t kMoneyTreeCounter = 40003;

// Far above any real number of stars, and low enough that a world's sum cannot overflow.
constexpr int kStarLimit = 100;

// Repeated ids are all kept, so each lookup decides which one counts: `countOf` takes the last,
// `getLevelCountNum` the first.
std::vector<VariableEverItem> readCounters(const Json& list) {
    return lists::readObjects(list, [](const Json& entry) {
        return VariableEverItem{entry["id"].integer(), entry["count"].smallInteger()};
    });
}

}  // namespace

// True for an entry whose count is 0 as well, so it is not the same test as `countOf(id) > 0`.
bool VariableEverInfo::contains(std::int64_t id) const {
    return std::ranges::any_of(variableEver, [id](const VariableEverItem& item) { return item.id == id; });
}

// Runs to the end of the list instead of stopping at a match: entries of 1 and then 4 for the same
// id give 4.
std::int64_t VariableEverInfo::countOf(std::int64_t id) const {
    std::int64_t count = 0;
    for (const VariableEverItem& item : variableEver) {
        if (item.id == id) count = item.count;
    }
    return count;
}

void VariableEverInfo::setVariableEvers(const Json& list) {
    variableEver = readCounters(list);
}

bool VariableDailyInfo::getChickenMoon() const {
    return lists::contains(dailyData, kNoonMealFlag);
}

bool VariableDailyInfo::getChickenDark() const {
    return lists::contains(dailyData, kEveningMealFlag);
}

bool VariableDailyInfo::getSign() const {
    return lists::contains(dailyData, kSignedInFlag);
}

// The text "20001" is stored as 0, which is none of the flags, so `getSign` stays false.
void VariableDailyInfo::setData(const Json& list) {
    // Unlike other ids, a flag counts only as a number.
    dailyData =
        lists::readObjects(list, [](const Json& entry) { return entry["id"].isNumber() ? entry["id"].integer() : 0; });
}

// Gives 0 both for a level without an entry and for one recorded with no stars.
int LevelInfos::getLevelStarNum(std::int64_t worldId, std::int64_t levelId) const {
    for (const StarInfos& stars : allStars) {
        if (stars.world == worldId && stars.level == levelId) return stars.star;
    }
    return 0;
}

int LevelInfos::getWorldStarNum(std::int64_t worldId) const {
    int sum = 0;
    for (const StarInfos& stars : allStars) {
        if (stars.world == worldId) sum += stars.star;
    }
    return sum;
}

// Adds the `difficulty` of the table's stages in that world, whether or not the player has fought
// there: stages of 3, 3 and 1 give 7. It walks the whole table on each call.
int LevelInfos::getWorldTotalStarNum(std::int64_t worldId) const {
    int sum = 0;
    for (const ConfigRow& stage : (*tables_)["gameLevels_config"].rows()) {
        if (stage.integer("worldId") == worldId) sum += static_cast<int>(stage.integer("difficulty"));
    }
    return sum;
}

int LevelInfos::getLevelCountNum(std::int64_t stageId) const {
    for (const AttackCountInfos& counter : allAttackCountInfos) {
        // The cast loses nothing for counts from `readCounters`, which reads them with
        // `smallInteger`.
        if (counter.id == stageId) return static_cast<int>(counter.count);
    }
    return 0;
}

int LevelInfos::getHeroWordCounts() const {
    return getLevelCountNum(kEliteCounter);
}

// The same number as `getSpecialCounts(40003)`.
int LevelInfos::getMoneyCounts() const {
    return getLevelCountNum(kMoneyTreeCounter);
}

// `worldRewards` is left out because it arrives under a key of its own, which `PlayerState` merges
// separately. Stars are held to 0 to 100, so -1 becomes 0 and 500 becomes 100.
void LevelInfos::setData(const Json& normalWorldData) {
    allStars = lists::readObjects(normalWorldData["levelStars"], [](const Json& entry) {
        return StarInfos{.world = entry["worldId"].integer(),
                         .level = entry["levelId"].integer(),
                         .star = std::clamp(entry["count"].smallInteger(), 0, kStarLimit)};
    });
    allAttackCountInfos = readCounters(normalWorldData["levelCounts"]);
    lastComboTime = lists::amountOf(normalWorldData["lastComboTime"]);
    currentPlayingWorld = normalWorldData["process"].smallInteger();
    herroPlayingWorld = normalWorldData["heroProcess"].smallInteger();
}

bool FriendsInfo::getGift(std::int64_t friendId) const {
    return lists::contains(gifted, friendId);
}

// An object that lacks some members still becomes a friend, with defaults in their place; only
// entries that are no objects are dropped.
void FriendsInfo::setFriends(const Json& list) {
    friends = lists::readObjects(list, [](const Json& entry) {
        return Friend{.id = entry["id"].integer(),
                      .name = entry["name"].text(),
                      .tid = entry["tid"].integer(),
                      .level = entry["level"].smallInteger(),
                      .force = lists::amountOf(entry["force"]),
                      .status = entry["status"].smallInteger(),
                      .giftTime = lists::amountOf(entry["giftTime"])};
    });
}

void FriendsInfo::setGifted(const Json& list) {
    gifted = lists::readIds(list);
}

std::vector<MailInfo> MailInfo::listFrom(const Json& list) {
    return lists::readObjects(list, [](const Json& entry) {
        return MailInfo{.id = entry["id"].integer(),
                        .type = entry["type"].smallInteger(),
                        .friendId = entry["friendId"].integer(),
                        .friendName = entry["friendName"].text(),
                        .tid = entry["tid"].integer(),
                        .message = entry["message"].text(),
                        .insertTime = lists::amountOf(entry["insertTime"])};
    });
}

// Adds levels, not `exp`: soldiers at levels 3 and 5 give 8. The 64-bit sum leaves ample room for
// `int` levels.
std::int64_t FamousSoliderInfo::getTotalLove() const {
    std::int64_t sum = 0;
    for (const SoliderInfo& solider : soliders) sum += solider.level;
    return sum;
}

// The camp is known only to the hero table, so each soldier's `tid` is looked up there. One whose
// template has no row is left out, whatever `school` is asked for.
std::vector<SoliderInfo> FamousSoliderInfo::getSoliderByCamp(int school) const {
    return lists::filtered(soliders, [&](const SoliderInfo& solider) {
        const ConfigRow* role = (*tables_)["roles_config"].find(solider.tid);
        return role && role->integer("school") == school;
    });
}

void FamousSoliderInfo::setSoliders(const Json& list) {
    soliders = lists::readObjects(list, [](const Json& entry) {
        return SoliderInfo{entry["tid"].integer(), entry["level"].smallInteger(), lists::amountOf(entry["exp"])};
    });
}

std::vector<Enhancement> EquipmentEnhancementsInfo::of(InstanceId equipmentId) const {
    // Without this test, `kNoId` would match any enhancement that itself carries no equipment id.
    if (equipmentId == kNoId) return {};
    return lists::filtered(enhancements, [&](const Enhancement& entry) { return entry.equipmentId == equipmentId; });
}

// `value` is read with `number`, not as an integer, since it is kept as a `double`. One equipment
// may have several entries, which `of` gathers in the order received.
void EquipmentEnhancementsInfo::setEnhancements(const Json& list) {
    enhancements = lists::readObjects(list, [](const Json& entry) {
        return Enhancement{entry["equipmentId"].integer(), entry["index"].smallInteger(), entry["value"].number()};
    });
}

// Each current value is its own fallback, so a missing member changes nothing, while a 0 that was
// sent does overwrite. The times are also clamped to `kLargestAmount` either way.
void RecruitInfo::merge(const Json& recruitData) {
    lastFreeTime2 = lists::amountOf(recruitData["lastFreeTime2"], lastFreeTime2);
    lastFreeTime3 = lists::amountOf(recruitData["lastFreeTime3"], lastFreeTime3);
    recruitCount2 = recruitData["recruitCount2"].smallInteger(recruitCount2);
    recruitCount3 = recruitData["recruitCount3"].smallInteger(recruitCount3);
    must5 = recruitData["must5"].smallInteger(must5);
}

}  // namespace vesk
