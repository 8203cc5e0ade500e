// Strengthening and refining treasures.
#include "model/Treasure.h"
#include "sandbox/Areas.h"
#include "sandbox/Rules.h"

namespace vesk::sandbox {
namespace {

constexpr std::size_t kMostFodder = 5;

const ConfigRow& templateOf(const Tables& tables, const OwnedTreasure& treasure) {
    return tables["treasures_config"].at(treasure.tid);
}

std::int64_t expToLeave(const Tables& tables, const OwnedTreasure& treasure, int level) {
    return tables["treasureLevelExps_config"].at(level).integer("exp" +
                                                                templateOf(tables, treasure).text("levelTable"));
}

// Its template's worth, and all that it was ever fed.
std::int64_t worthAsFood(const Tables& tables, const OwnedTreasure& food) {
    std::int64_t worth = templateOf(tables, food).integer("exp") + food.exp;
    for (int level = 0; level < food.level; ++level) worth += expToLeave(tables, food, level);
    return worth;
}

void strengthen(Request& request) {
    const Tables& tables = request.world.tables();
    Player& player = request.player();
    const Id id = request.integer("id");
    const std::vector<Id> fodder = request.integers("ids");
    const ConfigRow& row = templateOf(tables, player.treasure(id));
    require(row.integer("levelTable") > 0 && player.treasure(id).level < kMaxTreasureLevel);
    require(!fodder.empty() && fodder.size() <= kMostFodder);

    std::int64_t fed = 0;
    for (const Id foodId : fodder) {
        const OwnedTreasure& food = player.treasure(foodId);
        require(foodId != id && templateOf(tables, food).integer("type") == row.integer("type"));
        fed += worthAsFood(tables, food);
        consume(player, foodId);
    }
    const std::int64_t silverPerExp = 5 * (row.integer("star") - 2);
    spend(player, CurrencyTid::kMoney, fed * silverPerExp);

    OwnedTreasure& target = player.treasure(id);
    target.exp += fed;
    while (target.level < kMaxTreasureLevel && target.exp >= expToLeave(tables, target, target.level)) {
        target.exp -= expToLeave(tables, target, target.level++);
    }
    if (target.level == kMaxTreasureLevel) target.exp = 0;
}

// The request names the materials, and they must be exactly those of the cost.
void refine(Request& request) {
    const Tables& tables = request.world.tables();
    Player& player = request.player();
    const OwnedTreasure target = player.treasure(request.integer("id"));
    const std::string column = "cost" + templateOf(tables, target).text("rankTable");
    const ConfigRow& costs = tables["treasureRankCosts_config"].at(target.rank);
    require(target.rank < kMaxTreasureRank && costs.has(column));

    Counters needed, handedIn;
    for (const auto& [tid, count] : parseCost(costs.text(column), target.tid)) {
        if (tid == CurrencyTid::kMoney) {
            spend(player, tid, count);
        } else {
            needed[tid] += count;
        }
    }
    for (const Id material : request.integers("ids")) {
        require(material != target.id);
        ++handedIn[player.treasure(material).tid];
        consume(player, material);
    }
    require(handedIn == needed);
    ++player.treasure(target.id).rank;
}

}  // namespace

void addTreasuresArea(Registry& registry) {
    registry.route(endpoint::updateTreasureLevel, strengthen);
    registry.route(endpoint::updateTreasureRank, refine);
}

const AreaEntry entry{addTreasuresArea};

}  // namespace vesk::sandbox
