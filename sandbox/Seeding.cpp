/*
 * Builds players: new ones, the veterans with a developed collection, and the bots.
 * `createVeteran` starts from `createPlayer` and then overwrites levels, purse and login record,
 * while `makeBot` fills a `Player` by itself without touching a world. Bots are computed from
 * their number, the tables and the seed, so the same three give the same bot again. Names, sexes
 * and leaders depend on the number and the tables alone. Objects are put on through `wearNew`,
 * which relies on the id handed out last.
 */
#include "sandbox/Seeding.h"

#include <algorithm>

#include "sandbox/Areas.h"
#include "sandbox/Sides.h"

namespace vesk::sandbox {
namespace {

constexpr std::string_view kStartingPurse = "98000*10000,99000*50";
constexpr int kLineupOrderFormation = 66;

constexpr Tid kVeteranLeaderTid = 19002;
constexpr int kVeteranLevel = 60;
constexpr int kVeteranVip = 6;
constexpr int kVeteranLoginDays = 12;
constexpr int kVeteranEnergy2 = 12;  // below the cap, so that the gifts of friends can be taken

// Enough spares for every picker, yet within the places that the bags start with.
constexpr std::string_view kVeteranBelongings[] = {
    "98000*8000000,99000*50000,96000*600000,97000*5000,99500*20000,99600*8000",
    // Heroes: doubles for ranking up, others to pawn, and fodder.
    "10006*1,11001*1,12001*2,13002*1,14002*1,11101*1,13101*1,14101*2,11201*2,12201*2,13201*1,15001*3,15002*2,19901*3",
    "45202*1,45302*1,44101*1,44202*1,44301*1,44401*1,43101*1,43201*1,42201*1,42401*1",
    "62020*2,62220*1,61020*1,61220*1,62130*1,62310*1,62370*3,62390*3,63000*2",
    // Pieces: every stack a few short of a whole, so that the screens open on the heroes and the equipment.
    "31002*27,32102*9,33001*12,30007*12,31005*21,31103*9,31108*6,32003*17",
    "55203*8,54102*3,55101*4,54203*2,54404*4,55205*7,55102*3",
    "90001*8,90002*6,90003*5,90004*3,90005*6,90006*6,90007*10,90008*12,90009*6,90010*6,90011*3,90029*10,90030*5",
    "90031*12,90032*600,90033*8000,90034*4,90035*10,91003*1",
};

// The leader takes position 0 and the player's level at this moment. `makeBot` sets the level
// first; `createVeteran` raises it later, so `seedVeteranLineup` sets the leader's level again.
void addLeader(Player& player, Tid tid) {
    OwnedHero& leader = addHero(player, tid);
    leader.level = player.level;
    player.team.members[0] = leader.id;
}

// Returns the id and not the reference, which another added hero could invalidate.
Id addGrownHero(Player& player, Tid tid, int level, int rank) {
    OwnedHero& hero = addHero(player, tid);
    hero.level = level;
    hero.rank = rank;
    return hero.id;
}

void wearNew(const Tables& tables, Player& player, int position, Tid tid, int level) {
    // The template's `type` is the slot, and the slot tells equipment from treasure. The id must
    // exist in the tables, as the result of the lookup is used unchecked.
    const int slot = static_cast<int>(tables.findTemplate(tid)->integer("type"));
    if (slot < kFirstTreasureSlot) {
        addEquipment(player, tid).level = level;
    } else {
        addTreasure(player, tid).level = level;
    }
    // `lastId` is the id of the object just added. Nothing that takes a new id may come between
    // the two.
    player.worn.push_back({player.lastId, slot, position});
}

void seedVeteranLineup(const Tables& tables, Player& player) {
    player.leader().level = kVeteranLevel;
    player.leader().rank = 3;
    int position = 1;
    // Positions 1 to 5 get levels 58, 56, 54, 52 and 50; the first two have rank 3 and the others
    // rank 2.
    for (const Tid tid : {12001, 11001, 13001, 14001, 12101}) {
        player.team.members.at(position) =
            addGrownHero(player, tid, kVeteranLevel - 2 * position, position <= 2 ? 3 : 2);
        ++position;
    }
    player.team.formation = kLineupOrderFormation;
    player.team.buddies[0] = addGrownHero(player, 12002, 20, 0);
    player.team.buddies[1] = addGrownHero(player, 12102, 10, 0);

    // The last position stays bare and the others have gaps, so that there is something to put on.
    const std::vector<Tid> outfits[] = {{45101, 45201, 45301, 45401, 62210, 62010},
                                        {44101, 44201, 44301, 44401, 61210, 61010},
                                        {45102, 45203, 44402, 62130},
                                        {44203, 44302},
                                        {44204}};
    for (position = 0; position < std::ssize(outfits); ++position) {
        for (const Tid tid : outfits[position]) {
            const bool isEquipment = tidRange(tid) == TidRange::Equipment;
            // Equipment gets levels 60, 50, 40, 30 and 20 from the first position to the fifth,
            // treasures 12, 8 and 4 on the first three. A treasure listed further down would come
            // to 0 or less.
            wearNew(tables, player, position, tid, isEquipment ? 60 - 10 * position : 12 - 4 * position);
        }
    }
    // `worn[1]` is the second entry of the first outfit, so this depends on the order of the list
    // above and must name equipment.
    player.equip(player.worn[1].id).enchants = {{PropertyId::kHp, 120}, {PropertyId::kAtk, 35}};
}

void seedVeteranBelongings(Player& player) {
    for (const std::string_view rewards : kVeteranBelongings) grant(player, rewards);
    // Developed spares, for the trade-in.
    addGrownHero(player, 13102, 25, 1);
    addEquipment(player, 45402).level = 15;
}

constexpr int kRarestBotStar = 5;  // the six-star heroes are the agency's own elders

// The name table holds men's given names first, then women's.
constexpr std::size_t kMensNames = 200;
constexpr std::int64_t kMan = 1, kWoman = 2;

// Steps through the table by 13 rows a bot and wraps at its end. `botName` and `sexOf` both use
// this row, so a bot's name and its sex agree.
std::size_t givenNameRow(const Tables& tables, int number) {
    return (static_cast<std::size_t>(number) * 13 + 5) % tables["randomNames_config"].rows().size();
}

std::int64_t sexOf(const Tables& tables, int number) {
    return givenNameRow(tables, number) < kMensNames ? kMan : kWoman;
}

// A bot leads with a hero of its name's sex, of its star or the next. Those of one sex take these in turn, so that
// bots near each other in a list show different faces.
Tid leaderOf(const Tables& tables, int number, int star) {
    const std::int64_t sex = sexOf(tables, number);
    std::vector<Tid> heroes = heroesOfStar(tables, star);
    // Below star 5 the next star's heroes join the choice; at 5 they would be the six-star ones,
    // so none are added.
    if (star < kRarestBotStar) std::ranges::copy(heroesOfStar(tables, star + 1), std::back_inserter(heroes));
    std::erase_if(heroes, [&](Tid tid) { return tables["roles_config"].at(tid).integer("gender") != sex; });
    // Without a hero of the right sex, the first of the star leads, whatever its sex.
    if (heroes.empty()) return heroesOfStar(tables, star).front();
    std::size_t turn = 0;
    // The turn is the number of earlier bots of the same sex. Bots 0 to 14 have rows below 200 and
    // are men, so bot 2 takes turn 2. The modulo starts the list over when it runs out.
    for (int earlier = 0; earlier < number; ++earlier) turn += sexOf(tables, earlier) == sex ? 1 : 0;
    return heroes[turn % heroes.size()];
}

void run(const std::vector<PlayerHook>& hooks, World& world, Player& player) {
    for (const PlayerHook& hook : hooks) hook(world, player);
}

}  // namespace

Player& createPlayer(World& world, const std::string& user, std::string name, Tid leaderTid) {
    Player& player = world.addPlayer(user);
    player.name = std::move(name);
    addLeader(player, leaderTid);
    grant(player, kStartingPurse);
    recoverEnergies(world, player);
    // Sets `lastDay` to today, so the first request does not start the day again. The `newDay`
    // hooks therefore do not run for a player on the day of creation; the `newPlayer` hooks run
    // instead, with leader and purse in place.
    startDay(world, player);
    run(Registry::all().hooks().newPlayer, world, player);
    return player;
}

const Veteran* findVeteran(std::string_view user) {
    const auto found = std::ranges::find(kVeterans, user, &Veteran::user);
    return found == std::end(kVeterans) ? nullptr : &*found;
}

Player& createVeteran(World& world, const Veteran& veteran) {
    Player& player = createPlayer(world, std::string(veteran.user), std::string(veteran.name), kVeteranLeaderTid);
    player.level = kVeteranLevel;
    // A third of what the level needs, so the player is well short of the next one.
    player.exp = world.table("roleLevelExps_config").at(kVeteranLevel).integer("exp0") / 3;
    player.vip = kVeteranVip;
    // `vipRow` reads `player.vip`, which must be set before this.
    player.pay = vipRow(world, player).integer("rmb") + 200;
    player.goldBought = 3000;
    player.goldSpent = 2500;
    // Set after `createPlayer`, which recovers the energies and runs hooks and would otherwise
    // work on these values.
    player.energy1 = 120;
    player.energy2 = kVeteranEnergy2;
    player.login.loginCount = kVeteranLoginDays;
    player.login.continuousCount = 3;
    player.login.signTime = world.now() - kSecondsPerDay * 1000;
    seedVeteranLineup(world.tables(), player);
    seedVeteranBelongings(player);

    addPendingReward(world, player, PendingRewardType::Arena, "98000*20000,99500*300");
    addPendingReward(world, player, PendingRewardType::Contest, "99000*50,90033*100");
    addPendingReward(world, player, PendingRewardType::Other, "99000*100,90009*2,90031*1", "重出江湖贺礼");
    // Runs last, so the hooks find the lineup, the belongings and the pending rewards complete.
    for (const VeteranHook& hook : Registry::all().hooks().veteran) hook(world, player, veteran);
    return player;
}

std::string botName(const Tables& tables, int number) {
    const std::vector<ConfigRow>& rows = tables["randomNames_config"].rows();
    const auto index = static_cast<std::size_t>(number);
    return rows[index * 7 % rows.size()].text("firstName") + rows[givenNameRow(tables, number)].text("lastName");
}

int botLevel(int number) {
    constexpr int kHighest = 72;
    constexpr int kLowest = 8;
    // Falls evenly from 72 for bot 0 to 8 for bot `kBotCount - 1`. The product is formed before
    // the division, as the fraction alone would be cut to 0 for all bots but the last.
    return kHighest - (kHighest - kLowest) * number / (kBotCount - 1);
}

Player makeBot(const Tables& tables, int number, std::uint64_t seed) {
    // Gives each number below `kBotCount` its own stream within a seed. The draws below come in a
    // fixed order, so an added or moved one changes the bots of existing seeds.
    Random random(seed * kBotCount + static_cast<std::uint64_t>(number));
    Player bot;
    bot.id = botId(number);
    bot.name = botName(tables, number);
    bot.level = botLevel(number);
    bot.vip = bot.level / 12;
    bot.money = bot.level * 5000;

    // Level 72 gives star 5, capped from 3 + 3 = 6, and rank 3; level 8 gives star 3 and rank 0.
    const int star = std::min(kRarestBotStar, 3 + bot.level / 22);
    const int rank = bot.level / 20;
    const Tid leader = leaderOf(tables, number, star);
    std::vector<Tid> heroes = heroesOfStar(tables, star);
    // Taken out so that the leader cannot appear a second time in the lineup.
    std::erase(heroes, leader);
    random.shuffle(heroes);
    addLeader(bot, leader);
    bot.leader().rank = rank;
    bot.team.formation = kLineupOrderFormation;

    const std::vector<Tid> weapons = equipmentOfStar(tables, star, 12);
    const std::vector<Tid> clothes = equipmentOfStar(tables, star, 14);
    for (int position = 0; position < kTeamSize; ++position) {
        // The first position that the level does not open ends the lineup, and those after it stay
        // empty.
        if (bot.level < tables["team_config"].at(position).integer("level")) break;
        if (position > 0) {
            bot.team.members.at(position) = addGrownHero(bot, heroes.at(position), bot.level * 9 / 10, rank);
        }
        // Rank 0 dresses the first two positions, rank 3 the first five. Going on rather than
        // stopping still adds the heroes of the remaining positions.
        if (position > rank + 1) continue;
        wearNew(tables, bot, position, random.pick(weapons), bot.level);
        wearNew(tables, bot, position, random.pick(clothes), bot.level);
    }
    // The rank serves as the treasure's level, 1 to 3; a bot of rank 0 has none.
    if (rank > 0) wearNew(tables, bot, 0, random.pick(treasuresOfStar(tables, star)), rank);
    // Computed last, from the finished lineup and what it wears.
    bot.forcePoint = fightValue(tables, bot);
    return bot;
}

}  // namespace vesk::sandbox
