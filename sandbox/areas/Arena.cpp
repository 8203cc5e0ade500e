// The arena's ladder, its daily payout and the honour exchange.
// Bots hold the best ranks and troop groups the rest; the shared slot lists only the ranks that have changed hands.
#include <algorithm>

#include "base/Text.h"
#include "sandbox/Areas.h"
#include "sandbox/Rivals.h"

namespace vesk::sandbox {
namespace {

// Names two stores: the world's slot, which maps a rank to its holder, and the player's own slot,
// which keeps the time of the next payout.
constexpr const char* kSlot = "arena";
constexpr int kNewcomersRank = 600;
constexpr int kOpponents = 9, kOpponentsAbove = 7, kTopRanks = 10;
constexpr int kWinnersHonour = 20, kLosersHonour = 5;
constexpr int kHeldMail = 10, kBeatenMail = 11;
constexpr int kRefused = 2;

// A player, a bot or a troop group.
Id holderOf(World& world, int rank) {
    // Rank 1 falls to bot 0 and rank 60 to bot 59; from 61 on the troop groups repeat in a cycle.
    // An entry in the slot overrides this.
    const Id atFirst =
        rank <= kBotCount ? botId(rank - 1) : kFirstNpcGroup + rank % (kLastNpcGroup - kFirstNpcGroup + 1);
    return world.slot(kSlot)[std::to_string(rank)].integer(atFirst);
}

// Writes one rank and does not clear the holder's former one. Whoever moves a player must fill the
// rank left behind too, or `rankOf` could still find the old entry.
void seat(World& world, int rank, Id holder) {
    world.slot(kSlot).set(std::to_string(rank), holder);
}

void awaitPayout(const World& world, Player& player) {
    const std::int64_t now = world.clock().nowSeconds();
    player.slots[kSlot].set("payout", now + secondsToPayout(world.clock(), now));
}

// A player who is not on the ladder yet joins it at its foot.
int rankOf(World& world, Player& player) {
    // Scanning the listed ranks is enough, as an unlisted one belongs to a bot or a troop group.
    for (const auto& [rank, holder] : world.slot(kSlot).members()) {
        if (holder.integer() == player.id) return static_cast<int>(parseInteger(rank).value_or(0));
    }
    // `exists` is true for players and bots, so this stops at the first rank still held by a troop
    // group: with 600 and 601 taken by players, the newcomer gets 602.
    int rank = kNewcomersRank;
    while (world.exists(holderOf(world, rank))) ++rank;
    seat(world, rank, player.id);
    awaitPayout(world, player);
    return rank;
}

// Far down the ladder the better ranks on offer lie further apart, so that a climb does not take hundreds of fights.
std::vector<int> ranksOnOffer(int own) {
    // From rank 600 the step is 15, offering 585, 570 and so on down to 495, then 601 and 602.
    // Near the top the lower ranks fill the gap: rank 3 is offered 2 and 1, then 4 to 10.
    const int step = std::max(1, own / 40);
    std::vector<int> ranks;
    for (int rank = own - step; rank >= 1 && ranks.size() < kOpponentsAbove; rank -= step) ranks.push_back(rank);
    for (int rank = own + 1; ranks.size() < kOpponents; ++rank) ranks.push_back(rank);
    return ranks;
}

Json ladderRow(World& world, int rank) {
    const Id id = holderOf(world, rank);
    Json row = Json::object({{"playerId", id}, {"rank", rank}, {"name", ""}, {"level", 0}, {"team", ""}});
    // A troop group has no player record, so its row goes out with the blank name, level 0 and
    // empty team.
    if (!world.exists(id)) return row;
    const Player& holder = world.view(id);
    return row.set("name", holder.name).set("level", holder.level).set("team", teamText(holder));
}

void queryPlayers(Request& request) {
    const int own = rankOf(request.world, request.player());
    Json rows = Json::array();
    for (const int rank : ranksOnOffer(own)) rows.push(ladderRow(request.world, rank));
    request.set("areanaRank", own).set("areanaPlayers", rows);
}

void queryTop10(Request& request) {
    Json rows = Json::array();
    for (int rank = 1; rank <= kTopRanks; ++rank) rows.push(ladderRow(request.world, rank));
    request.set("areanaPlayers", rows);
}

void challenge(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    const int own = rankOf(world, player);
    const std::int64_t wanted = request.integer("rank");
    // The offer is worked out anew, as the ladder may have moved since the client last saw it. A
    // refusal here is a normal reply with `mag` and a fresh list. Passing the check also bounds
    // `wanted`, which makes the cast to int below lossless.
    if (std::ranges::count(ranksOnOffer(own), wanted) == 0 || player.energy2 < kPvpFightEnergy ||
        isPayoutHour(world.clock(), world.clock().nowSeconds())) {
        request.set("mag", kRefused);
        return queryPlayers(request);
    }

    spend(player, CurrencyTid::kEnergy2, kPvpFightEnergy);
    const int rank = static_cast<int>(wanted);
    const Id holder = holderOf(world, rank);
    const PvpReplay fight =
        world.exists(holder)
            ? pvpFight(world, player, world.view(holder))
            : fightTroop(world, player, world.table("gameTroopGroups_config").at(holder).integer("enemy"));
    // Ranks below the player's own are on offer too; beating one of those moves nobody and sends
    // no mail. Otherwise the two swap places, for which `holder` was read before the first `seat`.
    const bool won = fight.replay.win, climbs = won && rank < own;
    if (climbs) {
        seat(world, rank, player.id);
        seat(world, own, holder);
    }
    if (world.exists(holder) && (climbs || !won)) {
        sendBattleMail(world, holder, won ? kBeatenMail : kHeldMail, player, own);
    }
    grant(player, CurrencyTid::kFame, won ? kWinnersHonour : kLosersHonour);

    const Json outcome = settleFight(world, player, fight);
    request.set("replay", outcome["replay"]).set("reward", outcome["reward"]).set("areanaRank", climbs ? rank : own);
}

void exchange(Request& request) {
    Player& player = request.player();
    const ConfigRow& offer = request.row("arenaRewards_config", "id");
    const int count = request.has("count") ? request.integer("count", 1, static_cast<int>(offer.integer("count"))) : 1;
    Counters& used =
        offer.integer("type") == kLastingExchange ? player.variableRewardCountEver : player.variableRewardCount;
    // The count is added before the comparison: with a limit of 5 and 3 used, asking for 3 more
    // makes 6 and is refused, which also takes the addition back.
    require((used[offer.integer("id")] += count) <= offer.integer("count"));
    spend(player, CurrencyTid::kFame, count * offer.integer("fame"));
    for (int each = 0; each < count; ++each) grant(player, offer.text("reward"));
}

// Whoever was away for several evenings is paid for the last one.
void payOut(World& world, Player& player) {
    // Uses `find` so that a player who never opened the arena is neither given a slot nor put on
    // the ladder. The rank paid is the one held at this request, and the next payout time must be
    // set afterwards, or every request would pay again.
    const auto slot = player.slots.find(kSlot);
    if (slot == player.slots.end() || world.clock().nowSeconds() < slot->second["payout"].integer()) return;
    const int rank = rankOf(world, player);
    const RankReward reward = getMoneyAndHonour(rank);
    payRankReward(world, player, PendingRewardType::Arena, rank,
                  formatRewards({{CurrencyTid::kMoney, reward.money}, {CurrencyTid::kFame, reward.honour}}));
    awaitPayout(world, player);
}

}  // namespace

void addArenaArea(Registry& registry) {
    registry.route(endpoint::queryPlayers, queryPlayers);
    registry.route(endpoint::queryTop10, queryTop10);
    registry.route(endpoint::updatePlayerRank, challenge);
    registry.route(endpoint::updateArenaReward, exchange);
    registry.beforeRequest(payOut);
    // Seating alone would not do: `rankOf` would then find the veteran and skip its own
    // `awaitPayout`, and without that slot `payOut` passes the player by.
    registry.onVeteran([](World& world, Player& player, const Veteran& veteran) {
        seat(world, veteran.arenaRank, player.id);
        awaitPayout(world, player);
    });
}

const AreaEntry entry{addArenaArea};

}  // namespace vesk::sandbox
