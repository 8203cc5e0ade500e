/*
 * Changes what a player owns and keeps the bookkeeping that goes with it. A template id decides
 * where an amount lives: in a purse field of the player, in the `stacks` map, or as separate
 * objects with ids of their own; `amountOf`, `grant` and `spend` test for these in that order.
 * Payments that fail throw a refusal, possibly after part of the cost is gone, and rely on the
 * caller's rollback. The time rules, `recoverEnergies` and `startDay`, work from the marks they
 * left on the player the last time.
 */
#include "sandbox/Rules.h"

#include <algorithm>

#include "sandbox/Refusal.h"

namespace vesk::sandbox {
namespace {

constexpr int kGoldPerLevel = 10;
constexpr int kEnergy2PerLevel = 20;
constexpr int kFirstLevelWithEnergy2 = 10;
constexpr std::int64_t kEnergy1PeriodMs = 6 * 60'000;
constexpr std::int64_t kEnergy2PeriodMs = 15 * 60'000;
constexpr int kSignInDays = 7;
constexpr std::size_t kMailsKept = 100;
constexpr Tid kFirstFoeTid = 15000;  // foes, leaders and the training dummy lie above

// Gives the field that holds a currency, or null for any other id. Reading, granting and paying
// share this one mapping, so a currency added here works in all three.
std::int64_t Player::*purseOf(Tid tid) {
    switch (tid) {
        case CurrencyTid::kExpPoint: return &Player::expPoint;
        case CurrencyTid::kShopPoint: return &Player::shopPoint;
        case CurrencyTid::kMoney: return &Player::money;
        case CurrencyTid::kGold: return &Player::gold;
        case CurrencyTid::kEnergy1: return &Player::energy1;
        case CurrencyTid::kEnergy2: return &Player::energy2;
        case CurrencyTid::kFame: return &Player::fame;
        case CurrencyTid::kPrestige: return &Player::prestige;
        default: return nullptr;
    }
}

bool isStacked(Tid tid) {
    return tidRange(tid) == TidRange::Item || isPiece(tidRange(tid));
}

// The objects of one template that are not in use, the least developed first.
std::vector<Id> spareObjects(const Player& player, Tid tid) {
    // The tuple's order is the sort order: rank first, then level, then id, so that among equals
    // the smallest id goes first. Equipment counts as rank 0.
    std::vector<std::tuple<int, int, Id>> spares;
    const auto collect = [&](const auto& object, int rank) {
        if (object.tid == tid && !player.isInUse(object.id)) spares.emplace_back(rank, object.level, object.id);
    };
    for (const OwnedHero& hero : player.heroes) collect(hero, hero.rank);
    for (const OwnedEquipment& equipment : player.equipment) collect(equipment, 0);
    for (const OwnedTreasure& treasure : player.treasures) collect(treasure, treasure.rank);
    std::ranges::sort(spares);

    std::vector<Id> ids;
    ids.reserve(spares.size());
    for (const auto& [rank, level, id] : spares) ids.push_back(id);
    return ids;
}

// Adds the whole periods that have passed and moves `since` on by just those, so the remainder
// still counts. With a period of 6 minutes, 13 minutes give 2 points and leave 1 minute running.
// Energy above the cap makes `cap - energy` negative, so it is neither raised nor cut.
void recover(std::int64_t& energy, std::int64_t& since, int cap, std::int64_t periodMs, std::int64_t now) {
    const std::int64_t points = std::min((now - since) / periodMs, cap - energy);
    if (points > 0) {
        energy += points;
        since += points * periodMs;
    }
    // Time spent at the cap earns nothing.
    if (energy >= cap) since = now;
}

// `slot` 0 matches any `type`. The order of the table is kept, which callers that pick by index
// depend on.
std::vector<Tid> templatesOf(const ConfigTable& table, int star, int slot) {
    std::vector<Tid> tids;
    for (const ConfigRow& row : table.rows()) {
        if (row.integer("star") == star && (slot == 0 || row.integer("type") == slot))
            tids.push_back(row.integer("id"));
    }
    return tids;
}

}  // namespace

std::int64_t amountOf(const Player& player, Tid tid) {
    if (const auto purse = purseOf(tid)) return player.*purse;
    if (isStacked(tid)) return player.stacks.contains(tid) ? player.stacks.at(tid) : 0;
    // Counts objects with the same list that `spend` takes from, so an amount that passes the
    // check there can be paid in full.
    return std::ssize(spareObjects(player, tid));
}

void grant(Player& player, Tid tid, std::int64_t count) {
    // This comes before any look at the id, so an entry with count 0 is harmless even if its id
    // names nothing.
    if (count <= 0) return;
    // The two kinds of treasure experience come as one piece of the fodder that stands for them.
    if (tid == 99300 || tid == 99400) return grant(player, tid == 99300 ? 62370 : 62390, 1);
    if (const auto purse = purseOf(tid)) {
        player.*purse += count;
    } else if (isStacked(tid)) {
        player.stacks[tid] += count;
    } else {
        // Objects are made one at a time, because each needs an id of its own.
        for (std::int64_t i = 0; i < count; ++i) {
            switch (tidRange(tid)) {
                case TidRange::Hero: addHero(player, tid); break;
                case TidRange::Equipment: addEquipment(player, tid); break;
                case TidRange::Treasure: addTreasure(player, tid); break;
                default: throw Error("the reward {} names nothing", tid);
            }
        }
    }
}

void grant(Player& player, const std::vector<IdCount>& rewards) {
    for (const IdCount& reward : rewards) grant(player, reward.id, reward.count);
}

void grant(Player& player, std::string_view rewardText) {
    grant(player, parseRewards(rewardText));
}

// The check comes before any change and covers all three kinds. A negative count is refused too,
// since subtracting it would add to the purse.
void spend(Player& player, Tid tid, std::int64_t count) {
    require(count >= 0 && count <= amountOf(player, tid));
    if (const auto purse = purseOf(tid)) {
        player.*purse -= count;
        // `goldSpent` is a running total of gold paid through here; code that lowers `gold`
        // directly would miss it.
        if (tid == CurrencyTid::kGold) player.goldSpent += count;
    } else if (isStacked(tid)) {
        // A stack that reaches 0 is erased, so the map keeps no empty entries. Spending 0 of an
        // item the player lacks creates an entry and removes it again at once.
        if ((player.stacks[tid] -= count) == 0) player.stacks.erase(tid);
    } else {
        std::vector<Id> spares = spareObjects(player, tid);
        // The list starts with the least developed, so cutting it to `count` keeps those. The
        // check above guarantees that it is long enough. The ids are copies, so `consume` may
        // erase from the player's lists while the loop runs.
        spares.resize(static_cast<std::size_t>(count));
        for (const Id id : spares) consume(player, id);
    }
}

void spend(Player& player, const std::vector<IdCount>& costs) {
    // Costs are paid one after another, so an id listed twice is checked the second time against
    // what the first payment left.
    for (const IdCount& cost : costs) spend(player, cost.id, cost.count);
}

void spend(Player& player, std::string_view costText) {
    spend(player, parseRewards(costText));
}

OwnedHero& addHero(Player& player, Tid tid) {
    return player.heroes.emplace_back(OwnedHero{player.newId(), tid});
}

OwnedEquipment& addEquipment(Player& player, Tid tid) {
    return player.equipment.emplace_back(OwnedEquipment{player.newId(), tid});
}

OwnedTreasure& addTreasure(Player& player, Tid tid) {
    return player.treasures.emplace_back(OwnedTreasure{player.newId(), tid});
}

void consume(Player& player, Id objectId) {
    require(!player.isInUse(objectId));
    const auto isIt = [&](const auto& object) { return object.id == objectId; };
    // `erase_if` returns the number removed, and `||` stops at the first list that held the id.
    // When none did, the sum is 0 three times over and the request is refused.
    require(std::erase_if(player.heroes, isIt) || std::erase_if(player.equipment, isIt) ||
            std::erase_if(player.treasures, isIt));
}

// Works through one level per turn, carrying the rest over. If a level needs 100 and the next 200,
// a player at 90 who gains 130 has 220, pays 100 and stays one level higher with 120.
int addExp(const World& world, Player& player, std::int64_t exp) {
    const int levelBefore = player.level;
    player.exp += exp;
    while (true) {
        const std::int64_t needed = world.table("roleLevelExps_config").at(player.level).integer("exp0");
        // At the top level the experience stops one short of the need, so the test below ends the
        // loop there.
        if (player.level == kMaxPlayerLevel) player.exp = std::min(player.exp, needed - 1);
        if (player.exp < needed) break;
        player.exp -= needed;
        // The leader's level follows the player's, so the two are raised together. The level
        // checked for the second energy is the new one: going from 9 to 10 already pays it.
        player.leader().level = ++player.level;
        player.gold += kGoldPerLevel;
        if (player.level >= kFirstLevelWithEnergy2) player.energy2 += kEnergy2PerLevel;
    }
    return player.level - levelBefore;
}

const ConfigRow& vipRow(const World& world, const Player& player) {
    // The table's key is one above the vip level: vip 0 reads key 1.
    return world.table("vipLevels_config").at(player.vip + 1);
}

void sendMail(const World& world, Player& to, int type, Id senderId, std::string message) {
    to.mails.push_back({to.newId(), type, senderId, std::move(message), world.now()});
    // Mails are appended, so the oldest is in front. One is removed for each one added over the
    // limit.
    if (to.mails.size() > kMailsKept) to.mails.erase(to.mails.begin());
}

void addPendingReward(const World& world, Player& player, PendingRewardType type, std::string rewardText,
                      std::string title) {
    player.pendingRewards.push_back({player.newId(), type, std::move(title), std::move(rewardText), world.now()});
}

std::vector<Tid> heroesOfStar(const Tables& tables, int star) {
    std::vector<Tid> tids = templatesOf(tables["roles_config"], star, 0);
    std::erase_if(tids, [](Tid tid) { return tid >= kFirstFoeTid; });
    return tids;
}

std::vector<Tid> equipmentOfStar(const Tables& tables, int star, int slot) {
    return templatesOf(tables["equipments_config"], star, slot);
}

std::vector<Tid> treasuresOfStar(const Tables& tables, int star, int slot) {
    const ConfigTable& table = tables["treasures_config"];
    std::vector<Tid> tids = templatesOf(table, star, slot);
    // A template must have `isWear` 1 to stay, which drops the treasures that cannot be worn.
    std::erase_if(tids, [&](Tid tid) { return table.at(tid).integer("isWear") != 1; });
    return tids;
}

// Each energy has its own clock, cap and period, so spending one does not disturb the progress of
// the other.
void recoverEnergies(const World& world, Player& player) {
    recover(player.energy1, player.recoverTime1, kEnergy1Cap, kEnergy1PeriodMs, world.now());
    recover(player.energy2, player.recoverTime2, kEnergy2Cap, kEnergy2PeriodMs, world.now());
}

void startDay(const World& world, Player& player) {
    LoginRecord& login = player.login;
    // The count runs from 1 to 7 and starts over: 3 becomes 3 % 7 + 1 = 4, and 7 becomes 1. A
    // missed day also gives 1. This must read `lastDay` before the next line overwrites it.
    login.continuousCount = login.lastDay + 1 == world.today() ? login.continuousCount % kSignInDays + 1 : 1;
    login.lastDay = world.today();
    ++login.loginCount;
    login.onlineCount = 0;
    login.onlineTime = world.clock().nowSeconds() * 1000;

    // These hold what was counted or rolled for one day. A daily limit kept elsewhere needs to be
    // reset here or in a `newDay` hook.
    player.variableDaily.clear();
    player.variableBuyItem.clear();
    player.variableRewardCount.clear();
    player.campaign.fightsToday.clear();
    player.dailySlots.clear();
}

}  // namespace vesk::sandbox
