// The trial tower: floors, lives, resets, timed sweeps and the ranking.
#include "sandbox/Areas.h"
#include "sandbox/Fight.h"

namespace vesk::sandbox {
namespace {

constexpr int kLives = 2, kFreeResets = 2, kResetPriceStep = 200, kFinishPrice = 50;
constexpr int kSweepSecondsAFloor = 30;
constexpr int kFromLevel = 28;

// The floors and the sweep last; the lives and the resets renew each day.
struct Climb {
    int maxFloor = 0, currentFloor = 0;
    std::int64_t cleanTime = 0;  // 0 while no sweep runs
    int resetCount = 0, deathCount = 0;

    // The values are matched to the fields by position, so their order here must follow the
    // declarations above.
    static Climb of(Player& player) {
        const Json &lasting = player.slots["tower"], &today = player.dailySlots["tower"];
        return {lasting["maxFloor"].smallInteger(), lasting["currentFloor"].smallInteger(),
                lasting["cleanTime"].integer(), today["resetCount"].smallInteger(), today["deathCount"].smallInteger()};
    }

    // Gives the `towerData` of a reply.
    Json store(Player& player) const {
        // Only these three fields belong in the lasting slot. The reply's other fields are added
        // after it has been stored, and the daily counts go to their own slot.
        Json data = Json::object({{"maxFloor", maxFloor}, {"currentFloor", currentFloor}, {"cleanTime", cleanTime}});
        player.slots["tower"] = data;
        player.dailySlots["tower"] = Json::object({{"resetCount", resetCount}, {"deathCount", deathCount}});
        return data.set("cleanStatus", isSweeping() ? 1 : 0)
            .set("resetCount", resetCount)
            .set("deathCount", deathCount);
    }

    bool isSweeping() const { return cleanTime != 0; }
};

// A route that changes the climb and answers with it.
Handler onClimb(void (*change)(Request&, Climb&)) {
    // `change` edits a local climb, and `store` writes it back over both slots. A change must
    // therefore go through `climb`, as one made directly in the tower slots would be overwritten.
    // Returning early from `change` still stores the climb and sends `towerData`.
    return [change](Request& request) {
        require(request.player().level >= kFromLevel);
        Climb climb = Climb::of(request.player());
        change(request, climb);
        request.set("towerData", climb.store(request.player()));
    };
}

std::vector<IdCount> baseRewardsOf(const ConfigRow& floor) {
    return {{CurrencyTid::kMoney, floor.integer("money")}, {CurrencyTid::kExpPoint, floor.integer("expPoint")}};
}

// A reply without a replay is the refusal.
void fightFloor(Request& request, Climb& climb) {
    Player& player = request.player();
    const Tables& tables = request.world.tables();
    // `currentFloor` is the last floor beaten, so the opponent stands one above it. Past the top
    // floor there is no row, which counts as a refusal.
    const ConfigRow* floor = tables["tower_config"].find(climb.currentFloor + 1);
    if (!floor || climb.deathCount >= kLives || climb.isSweeping()) return;

    const std::int64_t troop = tables["gameTroopGroups_config"].at(floor->integer("troop")).integer("enemy");
    const PvpReplay fought = pvpFight(request.world, player, troopSide(tables, troop), 0);
    // Set before the result is looked at, so that a lost fight also has its replay.
    request.set("replay", fought.toJson());
    if (!fought.replay.win) {
        ++climb.deathCount;
        return;
    }
    // The best floor moves only when the climb passes it: from floor 4 with a best of 24 the
    // result is 5 and 24, from 24 and 24 it is 25 and 25.
    climb.maxFloor = std::max(climb.maxFloor, ++climb.currentFloor);
    const auto floorReward = parseRewards(floor->text("reward"));
    grant(player, baseRewardsOf(*floor));
    grant(player, floorReward);
    // The message names only the floor's own reward; the money and experience points are granted
    // without being listed.
    request.set("message", formatRewards(floorReward));
}

void startSweep(Request& request, Climb& climb) {
    // A sweep repeats floors beaten before a reset, so there must be some left between the current
    // floor and the best.
    require(!climb.isSweeping() && climb.currentFloor < climb.maxFloor);
    climb.cleanTime = request.world.now();
}

void finishSweep(Request& request, Climb& climb) {
    require(climb.isSweeping());
    // Summing by id gives each kind of reward a single entry in the grant and in the message,
    // however many floors bring it.
    Counters totals;
    while (climb.currentFloor < climb.maxFloor) {
        // The floor is raised before the lookup, so the current one isn't paid again. From floor 4
        // with a best of 24, rows 5 to 24 are paid, and the climb ends on 24.
        const ConfigRow& floor = request.world.table("tower_config").at(++climb.currentFloor);
        for (const IdCount& gain : baseRewardsOf(floor)) totals[gain.id] += gain.count;
        for (const IdCount& gain : parseRewards(floor.text("reward"))) totals[gain.id] += gain.count;
    }
    std::vector<IdCount> gains;
    for (const auto& [tid, count] : totals) gains.push_back({tid, count});
    grant(request.player(), gains);
    // Zero ends the sweep, which allows fights and resets again and keeps the same sweep from
    // being claimed twice.
    climb.cleanTime = 0;
    request.set("message", formatRewards(gains));
}

void finishForGold(Request& request, Climb& climb) {
    spend(request.player(), CurrencyTid::kGold, kFinishPrice);
    finishSweep(request, climb);
}

// The client's countdown ends a little early. A claim before the time changes nothing.
void claimSweep(Request& request, Climb& climb) {
    constexpr int kGraceSeconds = 2;
    // The time depends on the floors still to sweep, and `currentFloor` stands still until the
    // sweep is finished. From 4 to 24 it is 20 * 30 - 2 = 598 seconds, turned into milliseconds
    // for the comparison.
    const std::int64_t seconds = (climb.maxFloor - climb.currentFloor) * kSweepSecondsAFloor - kGraceSeconds;
    if (climb.isSweeping() && request.world.now() >= climb.cleanTime + seconds * 1000) finishSweep(request, climb);
}

void reset(Request& request, Climb& climb) {
    require(!climb.isSweeping());
    if (climb.resetCount >= kFreeResets) {
        // `resetCount` holds the resets already made today. At 0 and 1 the reset is free, at 2 it
        // costs 200 * (2 - 1) = 200 gold, and at 3 it costs 400.
        spend(request.player(), CurrencyTid::kGold, kResetPriceStep * (climb.resetCount - 1));
    }
    // Fields not named here fall back to their defaults, which puts the player at the bottom with
    // all lives restored.
    climb = {.maxFloor = climb.maxFloor, .resetCount = climb.resetCount + 1};
}

// A bot is taken to have climbed a floor for each level.
int bestFloorOf(const Player& player) {
    if (isBot(player.id)) return player.level;
    // `find` is used because the player is const here and a lookup must not create the slot.
    // Someone without one counts as floor 0.
    const auto slot = player.slots.find("tower");
    return slot == player.slots.end() ? 0 : slot->second["maxFloor"].smallInteger();
}

void sendRanking(Request& request) {
    constexpr std::size_t kListed = 50;
    const Player& asker = request.player();
    // Only pointers are gathered, so the players that `view` refers to must stay in place until
    // the reply is built.
    std::vector<const Player*> climbers;
    for (const Id id : request.world.humanIds()) climbers.push_back(&request.world.view(id));
    for (int bot = 0; bot < kBotCount; ++bot) climbers.push_back(&request.world.view(botId(bot)));
    // The sort is stable, so among equal floors humans stay ahead of bots, as they were added
    // first.
    std::ranges::stable_sort(climbers, std::greater{}, [](const Player* climber) { return bestFloorOf(*climber); });

    Json listed = Json::array();
    for (const Player* climber : climbers) {
        if (listed.size() == kListed) break;
        listed.push(Json::object({{"name", climber->name},
                                  {"level", climber->level},
                                  {"towerMax", bestFloorOf(*climber)},
                                  {"tid", climber->leader().tid}}));
    }
    // The rank comes from the whole sorted list, not the 50 entries sent, so a player in 73rd
    // place still gets 73.
    request.set("towerRank", std::ranges::find(climbers, asker.id, &Player::id) - climbers.begin() + 1);
    request.set("towerMax", bestFloorOf(asker)).set("towerPlayers", std::move(listed));
}

}  // namespace

void addTowerArea(Registry& registry) {
    // With an empty change the climb is stored as it was read, and the reply simply carries it.
    registry.route(endpoint::getTowerData, onClimb([](Request&, Climb&) {}));
    registry.route(endpoint::updateTower, onClimb(fightFloor));
    registry.route(endpoint::cleanTowerData, onClimb(startSweep));
    registry.route(endpoint::finishTowerGold, onClimb(finishForGold));
    registry.route(endpoint::finishTowerFree, onClimb(claimSweep));
    registry.route(endpoint::resetTowerData, onClimb(reset));
    registry.route(endpoint::getTowerTop50, sendRanking);
    // A best of 24 with the climb at 4 leaves 20 floors that can be swept at once.
    registry.onVeteran(
        [](World&, Player& player, const Veteran&) { Climb{.maxFloor = 24, .currentFloor = 4}.store(player); });
}

const AreaEntry entry{addTowerArea};

}  // namespace vesk::sandbox
