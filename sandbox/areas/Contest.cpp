// The contest: three opponents near the player's score, revenge, the ranking and the prestige exchange.
// A bot's score never changes. The client merges only some of these replies; the others carry no state.
#include <algorithm>

#include "sandbox/Areas.h"
#include "sandbox/Guilds.h"
#include "sandbox/Rivals.h"

namespace vesk::sandbox {
namespace {

// Runs a score ladder of real players and bots. A player's score, drawn opponents, foes and time
// of the draw are in the "contest" slot, and the day's counts in a daily slot of the same name.
// Asking for the standing draws opponents when there are none, which also enters a new player in
// the ranking. Fights and revenge both go through duel, which moves the scores, pays prestige,
// updates the lists of foes and mails the rival. Ranks are not stored but worked out from the
// scores on each call.
constexpr const char* kSlot = "contest";
constexpr int kStartingScore = 1000, kVeteransScore = 1960, kBestBotScore = 2400, kBotScoreStep = 25;
constexpr int kHighGain = 30, kUsualGain = 20, kDefendersLoss = 10;
constexpr int kWinnersPrestige = 10, kLosersPrestige = 2;
constexpr int kHeldMail = 20, kBeatenMail = 21;
constexpr std::size_t kTopRanks = 10, kMostFoes = 20;

// Absent until the player has entered the contest.
const Json& recordOf(const Player& player) {
    // One shared empty value gives callers a reference that outlives the call, and lets them look
    // up members for a player without a record.
    static const Json kNone;
    const auto slot = player.slots.find(kSlot);
    return slot == player.slots.end() ? kNone : slot->second;
}

std::int64_t scoreOf(const World& world, Id id) {
    // The id alone decides: the first bot has 2400, and the one ten ids later 2400 - 25 * 10 =
    // 2150.
    if (isBot(id)) return kBestBotScore - kBotScoreStep * (id - kFirstBotId);
    // A player who has drawn opponents but not yet fought has a record without a score, and counts
    // as 1000.
    return recordOf(world.view(id))["score"].integer(kStartingScore);
}

// The bots and everyone who has entered, the best first.
std::vector<Id> ranking(const World& world) {
    std::vector<Id> ids = world.humanIds();
    std::erase_if(ids, [&](Id id) { return !recordOf(world.view(id)).present(); });
    for (int number = 0; number < kBotCount; ++number) ids.push_back(botId(number));
    // The sort is stable and people were listed before the bots, so on equal scores a person ranks
    // above a bot.
    std::ranges::stable_sort(ids, std::greater{}, [&](Id id) { return scoreOf(world, id); });
    return ids;
}

int rankOf(const World& world, const Player& player) {
    const std::vector<Id> ids = ranking(world);
    // Ranks start at 1. For a player outside the contest, find gives the end, and the rank is one
    // past the last.
    return static_cast<int>(std::ranges::find(ids, player.id) - ids.begin()) + 1;
}

// One from each third of the players around the own place: a stronger, an equal and a weaker one.
void drawOpponents(World& world, Player& player) {
    constexpr int kBand = 7, kAround = kBand * kContestOpponents;
    // Setting the time first makes the record present, so that ranking includes the player and
    // rankOf finds the right place. It also starts the wait that refresh checks.
    Json& record = player.slots[kSlot].set("time", world.clock().nowSeconds() * 1000);
    std::vector<Id> others = ranking(world);
    std::erase(others, player.id);
    // With three opponents the window is 21 wide. At rank 30 it starts at 30 - 1 - 10 = 19 and
    // covers ranks 20 to 29 and 31 to 41, as the player has been taken out. The clamp moves it
    // inwards at either end of the ranking. There must be at least kAround others, or the upper
    // bound would fall below the lower.
    const int first = std::clamp(rankOf(world, player) - 1 - kAround / 2, 0, static_cast<int>(others.size()) - kAround);
    Json opponents = Json::array();
    for (int band = 0; band < kContestOpponents; ++band) {
        // The bands lie side by side without overlap, so no opponent is drawn twice.
        opponents.push(others[first + band * kBand + world.random().between(0, kBand - 1)]);
    }
    record.set("opponents", opponents);
}

Json contestPlayer(World& world, Id id) {
    Guilds guilds(world);
    guilds.save();
    const Guild* guild = guilds.of(id);
    const Player& player = world.view(id);
    return Json::object({{"id", id},
                         {"playerName", player.name},
                         {"level", player.level},
                         {"guildName", guild ? guild->name : ""},
                         {"score", scoreOf(world, id)},
                         {"tid", player.leader().tid},
                         {"force", player.forcePoint}});
}

int countToday(Player& player, std::string_view counter) {
    return player.dailySlots[kSlot][counter].smallInteger();
}

void addToday(Player& player, std::string_view counter, int count) {
    player.dailySlots[kSlot].set(counter, countToday(player, counter) + count);
}

Json standing(World& world, Player& player) {
    // The test is for opponents and not for the record, because a veteran's seeded record has a
    // score and foes but no draw yet.
    if (!recordOf(player)["opponents"].present()) drawOpponents(world, player);
    Json opponents = Json::array();
    for (const Json& id : recordOf(player)["opponents"].items()) opponents.push(contestPlayer(world, id.integer()));
    return Json::object({{"competePlayers", opponents},
                         {"time", recordOf(player)["time"]},
                         {"rank", rankOf(world, player)},
                         {"score", scoreOf(world, player.id)},
                         {"fightCount", countToday(player, "fightCount")},
                         {"buyCount", countToday(player, "buyCount")},
                         {"displayType", 0}});
}

void setAll(Request& request, const Json& members) {
    for (const auto& [name, value] : members.members()) request.set(name, value);
}

void getCompeteData(Request& request) {
    request.replyOnly(standing(request.world, request.player()));
}

void refresh(Request& request) {
    // The stored time is in milliseconds, hence the factor. Asking too early is no error: the
    // reply is then the standing with the old opponents.
    const std::int64_t allowed = recordOf(request.player())["time"].integer() + kContestRefreshSeconds * 1000;
    if (request.world.now() >= allowed) drawOpponents(request.world, request.player());
    getCompeteData(request);
}

void buyFights(Request& request) {
    Player& player = request.player();
    // The upper bound is what remains of the day's purchases.
    const int count = request.integer("count", 1, kContestPurchasesADay - countToday(player, "buyCount"));
    spend(player, CurrencyTid::kGold, count * kContestFightPrice);
    addToday(player, "buyCount", count);
    // Bought fights are booked as negative fights, so the count may fall below zero: two fights
    // and a purchase of three leave -1. fightOpponent then needs only one comparison with the
    // daily limit.
    addToday(player, "fightCount", -count);
    getCompeteData(request);
}

bool lists(const Player& player, std::string_view list, Id id) {
    return std::ranges::count(recordOf(player)[list].items(), Json(id)) > 0;
}

// The beaten player loses score, and may take revenge.
void suffer(World& world, Player& loser, const Player& winner) {
    Json& record = loser.slots[kSlot];
    // The score stops at zero: 6 becomes 0, not -4.
    record.set("score", std::max<std::int64_t>(0, scoreOf(world, loser.id) - kDefendersLoss));
    Json::Array& foes = record.member("foes").editItems();
    // Removing the winner before inserting keeps each foe listed once, with the latest in front.
    // At most one entry is added here, so dropping one from the back is enough to hold the limit.
    std::erase(foes, Json(winner.id));
    foes.insert(foes.begin(), winner.id);
    if (foes.size() > kMostFoes) foes.pop_back();
}

// Fights, pays both sides, and gives the fight's members of the reply. A win also settles an old score.
Json duel(World& world, Player& player, Id rival) {
    const PvpReplay fight = pvpFight(world, player, world.view(rival));
    const bool won = fight.replay.win;
    // The rival's score is read before suffer lowers it, so a rival exactly at kHighContestScore
    // still brings 30. A lost fight costs the challenger no score.
    const int scoreAdd = !won ? 0 : scoreOf(world, rival) >= kHighContestScore ? kHighGain : kUsualGain;
    const int pointAdd = won ? kWinnersPrestige : kLosersPrestige;
    player.slots[kSlot].set("score", scoreOf(world, player.id) + scoreAdd);
    grant(player, CurrencyTid::kPrestige, pointAdd);
    if (won) std::erase(player.slots[kSlot].member("foes").editItems(), Json(rival));
    // Bots are left out, as their score comes from their id and cannot fall.
    if (won && !isBot(rival)) suffer(world, world.edit(rival), player);
    sendBattleMail(world, rival, won ? kBeatenMail : kHeldMail, player, kDefendersLoss);
    return settleFight(world, player, fight).set("scoreAdd", scoreAdd).set("pointAdd", pointAdd);
}

// A refusal is the standing without a replay.
void fightOpponent(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    const Id rival = request.integer("id");
    if (lists(player, "opponents", rival) && countToday(player, "fightCount") < kContestFightsADay &&
        player.energy2 >= kPvpFightEnergy && isContestOpen(world.clock(), world.clock().nowSeconds())) {
        spend(player, CurrencyTid::kEnergy2, kPvpFightEnergy);
        addToday(player, "fightCount", 1);
        setAll(request, duel(world, player, rival));
        // Won or lost, the fight uses up the list it came from. The new draw also restarts the
        // wait for a refresh, and it must precede standing, which sends the new opponents.
        drawOpponents(world, player);
    }
    setAll(request, standing(world, player));
}

void queryTop10(Request& request) {
    const std::vector<Id> ids = ranking(request.world);
    Json best = Json::array();
    // The index is not checked, so the ranking needs at least ten entries; the bots make up the
    // number when few people have entered.
    for (std::size_t place = 0; place < kTopRanks; ++place) best.push(contestPlayer(request.world, ids[place]));
    request.replyOnly(Json::object({{"competePlayers", best}}));
}

void getRevengeData(Request& request) {
    Json foes = Json::array();
    for (const Json& id : recordOf(request.player())["foes"].items()) {
        foes.push(contestPlayer(request.world, id.integer()).set("tid", teamText(request.world.view(id.integer()))));
    }
    request.set("competePlayers", foes);
}

void takeRevenge(Request& request) {
    const Id foe = request.integer("id");
    // This path takes neither energy nor one of the day's fights. A win strikes the foe off the
    // list inside duel, so revenge cannot be repeated; after a loss it can.
    if (!lists(request.player(), "foes", foe)) refuse(Json::object());
    request.replyOnly(duel(request.world, request.player(), foe));
}

void exchange(Request& request) {
    Player& player = request.player();
    const ConfigRow& offer = request.row("shopKongfu_config", "id");
    spend(player, CurrencyTid::kPrestige, offer.integer("cost"));
    grant(player, offer.text("reward"));
    request.set("point", player.prestige).set("message", offer.text("reward"));
}

void payOut(World& world, Player& player) {
    // The last rank of each row of the rewards' table; the row after them pays every rank beyond.
    static constexpr int kLastRanks[] = {1, 2, 3, 4, 5, 10, 20, 50, 100, 200, 300, 500, 1000, 1500, 2000, 2500, 3000};
    // Without a draw the player has not taken part yet, and gets no rank reward.
    if (!recordOf(player)["opponents"].present()) return;
    const int rank = rankOf(world, player);
    // Finds the first last rank that is not below the player's. Rank 7 stops at 10, which has
    // index 5, and so reads row 6; a rank beyond 3000 runs past all 17 entries and reads row 18.
    const ConfigRow& row =
        world.table("rewardKongfu_config").at(std::ranges::lower_bound(kLastRanks, rank) - kLastRanks + 1);
    if (!row.isNull("reward")) payRankReward(world, player, PendingRewardType::Contest, rank, row.text("reward"));
}

}  // namespace

void addContestArea(Registry& registry) {
    registry.route(endpoint::getCompeteData, getCompeteData);
    registry.route(endpoint::refreshCompeteData, refresh);
    registry.route(endpoint::updateBuyCount, buyFights);
    registry.route(endpoint::updateCompeteData, fightOpponent);
    registry.route(endpoint::competeDataQueryTop10, queryTop10);
    registry.route(endpoint::getRevengeData, getRevengeData);
    registry.route(endpoint::updateRevengeData, takeRevenge);
    registry.route(endpoint::getRewardData,
                   [](Request& request) { request.set("point", request.player().prestige).set("message", ""); });
    registry.route(endpoint::updateRewardData, exchange);
    registry.onNewDay(payOut);
    registry.onVeteran([](World&, Player& player, const Veteran&) {
        const Json foes = Json::array({botId(24), botId(5), botId(17), botId(21)});
        player.slots[kSlot] = Json::object({{"score", kVeteransScore}, {"foes", foes}});
    });
}

const AreaEntry entry{addContestArea};

}  // namespace vesk::sandbox
