/*
 * Finds a campaign stage, checks and charges its fights, and rolls and hands on what a clear pays.
 * `canAfford` only looks, and `chargeFight` takes the cost without looking at the daily limit, so
 * the check has to come first; both use the same counter for a stage. `rollSpoils` draws from the
 * world's random numbers but gives nothing to the player: its result becomes a reply through
 * `toJson` and a list of goods through `goodsOf`.
 */
#include "sandbox/Stages.h"

#include "base/Text.h"
#include "sandbox/Rules.h"

namespace vesk::sandbox {
namespace {

constexpr int kHardTierPercent = 150;

// Worlds of the tutorial give nothing that it does not expect; later ones now and then add a bun.
constexpr int kFirstBonusWorld = 3;
constexpr double kBonusChance = 0.1;
constexpr IdCount kBonus{90029, 1};

// Elite stages share one daily count: 30001 and 30050 both give 30000. Other stages count under
// their own id.
std::int64_t counterOf(const ConfigRow& stage) {
    const std::int64_t id = stage.integer("id");
    return id > kEliteStages && id < kSpecialStages ? kEliteStages : id;
}

}  // namespace

Json StageSpoils::toJson() const {
    return Json::object({{"money", money},
                         {"expPoint", expPoint},
                         {"exp", exp},
                         {"reward", formatRewards(drops)},
                         {"bonus", replaceAll(formatRewards(bonus), ",", ";")}});
}

const ConfigRow& normalStage(const Request& request) {
    constexpr int kFirstId = 10000, kIdsOfAWorld = 100;
    const int worldId = request.integer("worldId", 1, kIdsOfAWorld - 1),
              levelId = request.integer("levelId", 1, kIdsOfAWorld);
    // World 3, level 5 is 10000 + 300 + 4 = 10304. With at most 100 levels, a world's last id,
    // here 10399, stays below the next world's first.
    const ConfigRow* stage =
        request.world.table("gameLevels_config").find(kFirstId + kIdsOfAWorld * worldId + levelId - 1);
    require(stage != nullptr);
    return *stage;
}

int starsOf(const Player& player, const ConfigRow& stage) {
    const std::int64_t worldId = stage.integer("worldId"), levelId = stage.integer("levelId");
    for (const StageStars& stars : player.campaign.stars) {
        if (stars.worldId == worldId && stars.levelId == levelId) return stars.count;
    }
    return 0;
}

bool canAfford(const Player& player, const ConfigRow& stage, int fights) {
    const auto today = player.campaign.fightsToday.find(counterOf(stage));
    const std::int64_t fought = today == player.campaign.fightsToday.end() ? 0 : today->second;
    // All the fights asked for must fit together: with 8 of 10 fought, 2 more pass and 3 do not.
    return fought + fights <= stage.integer("maxCount") && player.energy1 >= fights * stage.integer("energy");
}

void chargeFight(Player& player, const ConfigRow& stage) {
    spend(player, CurrencyTid::kEnergy1, stage.integer("energy"));
    ++player.campaign.fightsToday[counterOf(stage)];
}

StageSpoils rollSpoils(World& world, const ConfigRow& stage, int difficulty, bool isFirstClear) {
    const bool isNormal = stage.integer("id") < kEliteStages;
    // Only money and `expPoint` are raised, in whole numbers: 55 becomes 55 * 150 / 100 = 82.
    // `exp` stays the same at each difficulty.
    const int percent = isNormal && difficulty > 1 ? kHardTierPercent : 100;
    StageSpoils spoils{stage.integer("money") * percent / 100, stage.integer("expPoint") * percent / 100,
                       stage.integer("exp")};

    // Each entry is "chance,id*count". The tutorial goes on to use the first drop of each stage of world 1.
    bool isCertain = isFirstClear && isNormal && stage.integer("worldId") == 1;
    for (const std::string& entry : split_string(stage.text("reward"), ";")) {
        // An entry "30,500*2" has a chance of 0.3 to drop 2 of id 500. A chance that is not a
        // number counts as 0.
        const double chance = parseNumber(entry.substr(0, entry.find(','))).value_or(0) / 100;
        // The exchange uses up the certainty on the first entry, which then takes no random draw;
        // later entries roll as usual.
        const bool drops = std::exchange(isCertain, false) || world.random().chance(chance);
        const auto drop = parseIdCount(entry.substr(entry.find(',') + 1));
        if (drops && drop && drop->count > 0) spoils.drops.push_back(*drop);
    }
    if (isNormal && stage.integer("worldId") >= kFirstBonusWorld && world.random().chance(kBonusChance)) {
        spoils.bonus.push_back(kBonus);
    }
    return spoils;
}

// Money and `expPoint` are listed even at 0, and equal ids are not merged.
std::vector<IdCount> goodsOf(const StageSpoils& spoils) {
    std::vector<IdCount> goods{{CurrencyTid::kMoney, spoils.money}, {CurrencyTid::kExpPoint, spoils.expPoint}};
    goods.insert(goods.end(), spoils.drops.begin(), spoils.drops.end());
    goods.insert(goods.end(), spoils.bonus.begin(), spoils.bonus.end());
    return goods;
}

void leaveToClaim(Player& player, const std::vector<IdCount>& goods) {
    Json& unclaimed = player.slots["unclaimed"];
    unclaimed = unclaimed.text() + "," + formatRewards(goods);
}

}  // namespace vesk::sandbox
