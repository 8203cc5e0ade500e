// The treasure grab: robbing pieces, combining them, and the truce. A bot has every piece and never a truce.
#include <algorithm>

#include "sandbox/Areas.h"
#include "sandbox/Rivals.h"
#include "sandbox/Seeding.h"

namespace vesk::sandbox {
namespace {

// Answers the requests around treasure pieces: listing them, finding someone to rob, robbing
// players or computer troops, combining, and buying protection. A player's state is one JSON slot
// with the truce's end, the piece last asked for and whether he has robbed before, while the
// pieces are ordinary stacks. Asking for targets has to come before robbing a player, because it
// stores the piece that the robbery reads. Each robbery ends in settleRobbery, which charges the
// energy and decides whether the piece is won.
constexpr const char* kSlot = "grab";
constexpr Tid kTruceToken = 90034;
constexpr std::int64_t kTruceMs = 4 * kSecondsPerHour * 1000;
constexpr std::size_t kPlayersOffered = 2;
constexpr int kNoFight = 2, kTargetHasTruce = 3;
constexpr int kHeldMail = 31, kRobbedMail = 32;
// Pieces are kept as stacks, while the wire names each one: the template times this, plus its place in the stack.
constexpr std::int64_t kIdsAStack = 1000;

// The tutorial has the player rob the third piece of this horse.
constexpr std::string_view kFirstPieces = "72311*1,72312*1";
constexpr std::string_view kVeteransPieces =
    "72321*2,72322*1,72323*1,72131*1,72132*3,71011*1,71013*2,71211*1,71212*1,71214*2,71231*1,72011*1,72014*1,"
    "72211*1,72213*2,72251*1,72291*1,72292*1";

// 0 stands for no truce and compares as long past. The lookup uses find because a player who has
// never touched the grab may have no slot, and a const player cannot be given one.
std::int64_t truceEnd(const Player& player) {
    const auto slot = player.slots.find(kSlot);
    return slot == player.slots.end() ? 0 : slot->second["truceEnd"].integer();
}

void sendTruce(Request& request) {
    const std::int64_t end = truceEnd(request.player());
    if (end > request.world.now()) request.set("noWar", Json::object({{"noWarTime", end}}));
}

void sendPieces(Request& request) {
    Json records = Json::array();
    for (const auto& [tid, count] : request.player().stacks) {
        if (tidRange(tid) != TidRange::TreasurePiece) continue;
        // The cap keeps the place below 1000, so ids never run into those of the next template.
        // Two of 72311 go out as 72311000 and 72311001.
        for (std::int64_t place = 0; place < std::min(count, kIdsAStack); ++place) {
            records.push(Json::object({{"id", tid * kIdsAStack + place}, {"tid", tid}}));
        }
    }
    request.set("cardTreasurePieces", records);
}

void getPlunderData(Request& request) {
    sendPieces(request);
    sendTruce(request);
}

void buyTruce(Request& request, Tid paidWith, int price) {
    Player& player = request.player();
    spend(player, paidWith, price);
    // A truce still running is extended from its end, a lapsed one starts from now: with one hour
    // left, buying gives five.
    player.slots[kSlot].set("truceEnd", std::max(truceEnd(player), request.world.now()) + kTruceMs);
    sendTruce(request);
}

void combine(Request& request) {
    const ConfigRow& recipe = request.row("combinations_config", "tid");
    std::vector<Tid> pieces = request.integers("ids");
    // The division turns an id back into its template, 72311001 into 72311, so it makes no
    // difference which copy of a stack was named. The result must then match the recipe in order
    // as well as in content.
    for (Tid& piece : pieces) piece /= kIdsAStack;
    require(pieces == parseIdList(recipe.text("piceses")));
    for (const Tid piece : pieces) spend(request.player(), piece, 1);
    grant(request.player(), recipe.integer("id"), 1);
    sendPieces(request);
}

// Players who hold the piece go first, then bots near the robber's level.
void queryPlayers(Request& request) {
    constexpr int kLevelSpread = 8;
    World& world = request.world;
    Player& player = request.player();
    const Tid piece = request.row("treasureRates_config", "id").integer("id");
    player.slots[kSlot].set("wanted", piece);  // the robbery of a player does not name it

    std::vector<Id> targets;
    for (int number = 0; number < kBotCount; ++number) {
        if (std::abs(botLevel(number) - player.level) <= kLevelSpread) targets.push_back(botId(number));
    }
    world.random().shuffle(targets);
    // People are put in front after the shuffle, so chance orders the bots alone, and a person who
    // qualifies pushes them off the short list.
    for (const Id id : world.humanIds()) {
        const Player& other = world.view(id);
        const bool canBeRobbed = amountOf(other, piece) > 0 && truceEnd(other) <= world.now();
        if (id != player.id && canBeRobbed) targets.insert(targets.begin(), id);
    }
    // Without the min, resize would pad a shorter list with ids of 0.
    targets.resize(std::min(targets.size(), kPlayersOffered));

    Json players = Json::array();
    for (const Id id : targets) {
        const Player& target = world.view(id);
        players.push(Json::object(
            {{"id", id}, {"name", target.name}, {"level", target.level}, {"type", 1}, {"team", teamText(target)}}));
    }
    request.set("players", players);
}

[[noreturn]] void refuseRobbery(int reason) {
    refuse(Json::object({{"msg", reason}}));
}

// Only a robber who holds none of the piece may fight for it, so robbing never adds a second copy
// to a stack.
bool canRob(const Player& player, Tid piece) {
    return player.energy2 >= kPvpFightEnergy && amountOf(player, piece) == 0;
}

// Charges for the fight, and hands the piece over with a chance in percent if it was won.
Json settleRobbery(World& world, Player& player, const PvpReplay& fight, Tid piece, double rate) {
    spend(player, CurrencyTid::kEnergy2, kPvpFightEnergy);
    // The chance is rolled only after a win, and the rate is a percentage: 30 becomes 0.3. The
    // energy is gone either way.
    const bool tookPiece = fight.replay.win && world.random().chance(rate / 100);
    if (tookPiece) grant(player, piece, 1);
    return settleFight(world, player, fight, tookPiece);
}

// The tutorial relies on a player's first robbery of a troop, so that one cannot fail.
Json robTroop(World& world, Player& player, std::int64_t troopId, const ConfigRow& rates) {
    const Tid piece = rates.integer("id");
    if (player.slots[kSlot]["hasRobbed"].flag()) {
        return settleRobbery(world, player, fightTroop(world, player, troopId), piece, rates.number("npcRate"));
    }
    player.slots[kSlot].set("hasRobbed", true);
    Side strawMen = troopSide(world.tables(), troopId);
    // The weakening touches this local side alone. Together with the rate of 100 passed below, it
    // takes both the fight and the roll out of doubt.
    for (Fighter& fighter : strawMen) fighter.hp = fighter.atk = 1;
    return settleRobbery(world, player, pvpFight(world, player, strawMen, 0), piece, 100);
}

void sendRobbery(Request& request, const Json& outcome) {
    request.set("replay", outcome["replay"]).set("reward", outcome["reward"]);
}

void plunderNpc(Request& request) {
    const ConfigRow& rates = request.row("treasureRates_config", "id");
    const int troopId = request.integer("npcId", kFirstNpcGroup, kLastNpcGroup);
    if (!canRob(request.player(), rates.integer("id"))) refuseRobbery(kNoFight);
    sendRobbery(request, robTroop(request.world, request.player(), troopId, rates));
}

// The order of the checks picks the code the client sees: a target under truce is reported as such
// even when the robber also lacks energy. A player who names himself is refused, since he cannot
// both lack the piece and hold it.
void plunderPlayer(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    const Player& target = world.view(request.integer("atkId"));
    const Tid piece = player.slots[kSlot]["wanted"].integer();
    if (truceEnd(target) > world.now()) refuseRobbery(kTargetHasTruce);
    if (piece == 0 || !canRob(player, piece) || (!isBot(target.id) && amountOf(target, piece) == 0)) {
        refuseRobbery(kNoFight);
    }

    // Attacking a player or a bot gives up the robber's own truce, but only once the checks have
    // passed. Robbing troops leaves it alone.
    player.slots[kSlot].erase("truceEnd");
    const double rate = world.table("treasureRates_config").at(piece).number("playerRate");
    const Json outcome = settleRobbery(world, player, pvpFight(world, player, target), piece, rate);
    const bool tookPiece = outcome["reward"]["success"].flag();
    // The robber already has his copy from settleRobbery, so a human victim's is taken away here
    // to keep the number of pieces the same.
    if (tookPiece && !isBot(target.id)) spend(world.edit(target.id), piece, 1);
    sendBattleMail(world, target.id, tookPiece ? kRobbedMail : kHeldMail, player, piece);
    sendRobbery(request, outcome);
}

// Robs until the piece is taken. Each entry's `reward` is the box that was granted, so none after a lost fight.
void plunderSeveral(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    const ConfigRow& rates = request.row("treasureRates_config", "id");
    Json rewards = Json::array();
    // The test is repeated before each fight, so the run ends at the count, when energy runs short
    // or once the piece is held. If it fails at the start, the reply is an empty list rather than
    // a refusal.
    for (int left = request.integer("count", 1, kMostRobberies); left > 0 && canRob(player, rates.integer("id"));
         --left) {
        const Json outcome = robTroop(world, player, world.random().between(kFirstNpcGroup, kLastNpcGroup), rates);
        Json reward = outcome["reward"];
        std::vector<IdCount> boxes = parseRewards(reward["reward"].text());
        // A win keeps the first box and drops the others; a loss empties the list.
        boxes.resize(outcome["replay"]["replay"]["win"].flag() ? 1 : 0);
        rewards.push(reward.set("reward", formatRewards(boxes)));
    }
    request.set("rewards", rewards);
    sendPieces(request);
}

}  // namespace

void addGrabArea(Registry& registry) {
    registry.route(endpoint::getPlunderData, getPlunderData);
    registry.route(endpoint::plunderQueryPlayers, queryPlayers);
    registry.route(endpoint::plunderPlayer, plunderPlayer);
    registry.route(endpoint::plunderNPC, plunderNpc);
    registry.route(endpoint::plunderNPC2, plunderSeveral);
    registry.route(endpoint::updatePieces, combine);
    registry.route(endpoint::updateNowarByGold,
                   [](Request& request) { buyTruce(request, CurrencyTid::kGold, kTrucePrice); });
    registry.route(endpoint::updateNowarByItem, [](Request& request) { buyTruce(request, kTruceToken, 1); });
    registry.onNewPlayer([](World&, Player& player) { grant(player, kFirstPieces); });
    registry.onVeteran([](World&, Player& player, const Veteran&) {
        grant(player, kVeteransPieces);
        player.slots[kSlot].set("hasRobbed", true);
    });
}

const AreaEntry entry{addGrabArea};

}  // namespace vesk::sandbox
