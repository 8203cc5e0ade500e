// Composing heroes, levelling and ranking them up, and the meridian ladder.
#include <fmt/core.h>

#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

// Turns pieces, cards, points and stars into stronger heroes. Both ways of levelling end in
// addHeroExp, which charges money and carries the hero up, never past the player's level. Ranking
// up compares what the player handed in with the price in the tables. The meridian ladder is
// climbed one step at a time, its progress kept in a player slot and its bonus written to the
// line-up effects.
constexpr std::size_t kMostFed = 5;
constexpr int kMostLevelsAtOnce = 5, kLowestPreciousStar = 4, kLastExpTable = 5;
constexpr int kHundredths = 100;

const ConfigRow& templateOf(const World& world, const OwnedHero& hero) {
    return world.table("roles_config").at(hero.tid);
}

void compose(Request& request) {
    const ConfigRow& piece = request.row("rolePieces_config", "id");
    spend(request.player(), piece.integer("id"), piece.integer("count"));
    addHero(request.player(), piece.integer("templateId"));
}

std::int64_t expToPass(const World& world, const OwnedHero& hero, int level) {
    const std::int64_t table = templateOf(world, hero).integer("expTable");
    // Tables 1 to 4 have their own column and any other number shares the last: 3 reads exp3,
    // while 0 and 7 read exp5.
    const std::string column = fmt::format("exp{}", table >= 1 && table < kLastExpTable ? table : kLastExpTable);
    return world.table("roleLevelExps_config").at(level).integer(column);
}

// Gives back all the experience put into a card: its template's base, what it holds towards the
// next level, and the cost of each level passed. A level 3 card with base 100, 20 held and levels
// costing 50 and 60 is worth 230.
std::int64_t worthAsFood(const World& world, const OwnedHero& card) {
    std::int64_t worth = templateOf(world, card).integer("exp") + card.exp;
    for (int level = 1; level < card.level; ++level) worth += expToPass(world, card, level);
    return worth;
}

// The leader's level is the player's, so it is never one of these.
OwnedHero& heroToLevel(Request& request) {
    OwnedHero& hero = request.player().hero(request.integer("id"));
    require(hero.id != request.player().leader().id && hero.level < request.player().level);
    return hero;
}

// What is left over at the player's level is kept for later.
void addHeroExp(Request& request, OwnedHero& hero, std::int64_t exp) {
    // Experience costs money one for one, whichever way it was gained.
    spend(request.player(), CurrencyTid::kMoney, exp);
    hero.exp += exp;
    // The cost taken off is that of the level being left, because the old value is passed before
    // the increment shows. With costs of 100 and 120, 250 experience lifts a hero two levels and
    // leaves 30.
    while (hero.level < request.player().level && hero.exp >= expToPass(request.world, hero, hero.level))
        hero.exp -= expToPass(request.world, hero, hero.level++);
}

void levelByCards(Request& request) {
    Player& player = request.player();
    const std::vector<Id> cards = request.integers("ids");
    require(!cards.empty() && cards.size() <= kMostFed);
    std::int64_t exp = 0;
    for (const Id id : cards) {
        require(templateOf(request.world, player.hero(id)).integer("star") < kLowestPreciousStar);
        exp += worthAsFood(request.world, player.hero(id));
        consume(player, id);
    }
    // The hero is looked up only now, so no reference to him is held while consume changes the
    // player's cards.
    addHeroExp(request, heroToLevel(request), exp);
}

// Buys as many of the levels as the player can pay for, and refuses when that is none.
void levelByPoints(Request& request, int levels) {
    Player& player = request.player();
    OwnedHero& hero = heroToLevel(request);
    const int levelBefore = hero.level;
    while (hero.level < std::min(levelBefore + levels, player.level)) {
        // A hero held back at the player's level may have more stored than the next level needs.
        // The missing amount is then 0, and adding nothing still lifts him.
        const std::int64_t missing = std::max<std::int64_t>(0, expToPass(request.world, hero, hero.level) - hero.exp);
        // Both purses must cover the amount, because addHeroExp takes the same sum in money as is
        // spent here in points.
        if (missing > player.money || missing > player.expPoint) break;
        spend(player, CurrencyTid::kExpPoint, missing);
        addHeroExp(request, hero, missing);
    }
    require(hero.level > levelBefore);
}

// Consumes the treasures and the copy that the request names, and counts them by template.
Counters takeOfferedObjects(Request& request) {
    Player& player = request.player();
    Counters taken;
    for (const char* list : {"treasures1", "treasures2"}) {
        for (const Id id : request.integers(list)) {
            // The template is read before consume, as the object can no longer be looked up
            // afterwards.
            ++taken[player.treasure(id).tid];
            consume(player, id);
        }
    }
    for (const Id id : request.integers("roleId")) {
        ++taken[player.hero(id).tid];
        consume(player, id);
    }
    return taken;
}

void rankUp(Request& request) {
    Player& player = request.player();
    const Counters offered = takeOfferedObjects(request);
    OwnedHero& hero = player.hero(request.integer("id"));
    // The row is that of the current rank, so a hero at the top has none and is refused.
    const ConfigRow* costs = request.world.table("roleRankCosts_config").find(hero.rank);
    const std::string column = "cost" + templateOf(request.world, hero).text("rankTable");
    require(costs && costs->has(column) && hero.level >= costs->integer("needLevel"));

    const std::vector<IdCount> price = parseCost(costs->text(column), hero.tid);
    Counters objects;
    for (const IdCount& cost : price) {
        if (tidRange(cost.id) == TidRange::Hero || tidRange(cost.id) == TidRange::Treasure) {
            objects[cost.id] += cost.count;
        } else {
            spend(player, cost.id, cost.count);
        }
    }
    // The offer must equal the price exactly, so a surplus object is refused just like a missing
    // one. Costs that are neither heroes nor treasures are paid from the stacks above.
    require(!price.empty() && offered == objects);
    // Only the leader changes form here, and only on going from rank 0 to 1; his next form is the
    // following template id.
    if (++hero.rank == 1 && hero.id == player.leader().id) ++hero.tid;
}

int stepsOpened(Player& player) {
    return player.slots["meridians"].smallInteger();
}

int starsEarned(const Player& player) {
    int stars = 0;
    for (const StageStars& stage : player.campaign.stars) stars += stage.count;
    return stars;
}

void tellLadder(Request& request) {
    request.set("level", stepsOpened(request.player())).set("score", starsEarned(request.player()));
}

// The table's costs and bonuses are running totals, so the last step opened gives the whole bonus.
void openSteps(Player& player, const ConfigRow& last) {
    player.slots["meridians"] = last.integer("id");
    // The table holds hundredths and the division drops the rest: 1250 becomes 12.
    const auto bonus = [&last](const char* column) { return last.integer(column) / kHundredths; };
    using namespace PropertyId;
    player.lineupEffects = fmt::format("{}*{};{}*{};{}*{};{}*{}", kHp, bonus("hp"), kAtk, bonus("atk"), kPdef,
                                       bonus("pdef"), kMdef, bonus("mdef"));
}

void openMeridian(Request& request) {
    Player& player = request.player();
    const ConfigTable& ladder = request.world.table("playerEnhancements_config");
    const int opened = stepsOpened(player);
    const ConfigRow* step = ladder.find(opened + 1);
    // Stars are a threshold and are not used up. The test of `step` comes first because there is
    // no row past the end of the ladder.
    require(step && starsEarned(player) >= step->integer("star") && player.leader().rank >= step->integer("rank"));
    // Since money is a running total, only the difference is charged: with totals of 100 and 250
    // the second step costs 150. The first has nothing before it and costs its full amount.
    spend(player, CurrencyTid::kMoney, step->integer("money") - (opened > 0 ? ladder.at(opened).integer("money") : 0));

    openSteps(player, *step);
    const bool hasHigherForm = request.world.table("roles_config").find(player.leader().tid + 1) != nullptr;
    if (step->integer("updateTemplateId") == 1 && hasHigherForm) ++player.leader().tid;
    tellLadder(request);
}

}  // namespace

void addHeroesArea(Registry& registry) {
    registry.route(endpoint::deleteRolePieces, compose);
    registry.route(endpoint::updateLevelByCard, levelByCards);
    registry.route(endpoint::updateLevelByExpPoint, [](Request& request) { levelByPoints(request, 1); });
    registry.route(endpoint::updateLevelByExpPoint5,
                   [](Request& request) { levelByPoints(request, request.integer("count", 1, kMostLevelsAtOnce)); });
    registry.route(endpoint::updateRank, rankUp);
    registry.route(endpoint::getTianmingData, tellLadder);
    registry.route(endpoint::updateTianmingData, openMeridian);
    // The veteran has climbed the ladder up to the step that changes the leader's form, which is left to take.
    registry.onVeteran([](World& world, Player& player, const Veteran&) {
        const ConfigTable& ladder = world.table("playerEnhancements_config");
        const ConfigRow* last = nullptr;
        // Stops before the first step that changes the form. If that is step 1, `last` stays null
        // and the veteran starts with nothing opened.
        for (const ConfigRow* step = ladder.find(1); step && step->integer("updateTemplateId") == 0;
             step = ladder.find(step->integer("id") + 1)) {
            last = step;
        }
        if (last) openSteps(player, *last);
    });
}

const AreaEntry entry{addHeroesArea};

}  // namespace vesk::sandbox
