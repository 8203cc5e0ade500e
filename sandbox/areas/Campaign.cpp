// Normal, elite and special stages, sweeps, star chests and the money tree.
#include "data/MoneyTree.h"
#include "sandbox/Areas.h"
#include "sandbox/Fight.h"
#include "sandbox/Stages.h"

namespace vesk::sandbox {
namespace {

// Runs stage battles in two phases: a start handler checks progress, level and funds and puts a
// fight record in the player's "fight" slot, then each wave report plays one wave and moves that
// record on. The win of the last wave charges the fight, records the clear and leaves the goods
// for the claim handler. Sweeps and the money tree need no record, as they settle within one
// request. Star chests are opened by the stars that recorded clears have added up.
constexpr int kAccepted = 1, kRefused = 2;
constexpr int kHardest = 3;
// A row of gameLevels_config. startSpecialStage turns this id away, because shakeMoneyTree settles
// it in one request and not wave by wave.
constexpr std::int64_t kMoneyTree = 40003;

// A level start and a wave report refuse with `msg`, the world list's starts with `mag`.
void requireOrRefuse(bool condition, const char* member) {
    // Callers read on as if the condition held, so refuse must not return here.
    if (!condition) refuse(Json::object({{member, kRefused}}));
}

// Elite stages, special stages and the money tree pass their stage id in place of a world's id, so
// the table is searched by either kind. An id without a row counts as locked.
bool hasLevelFor(const World& world, const Player& player, std::int64_t worldId) {
    const ConfigRow* row = world.table("normalWorlds_config").find(worldId);
    return row && player.level >= row->integer("level");
}

// A fight costs nothing until it is won. Starting one gives up the one before.
void startFight(Request& request, const ConfigRow& stage, int difficulty) {
    Player& player = request.player();
    // Kept in the record, so fightWave reads the same troop list for every wave of this fight. A
    // stage without a firstTroop is never a first fight, whatever its stars.
    const bool isFirst = !stage.isNull("firstTroop") && starsOf(player, stage) == 0;
    const Id processId = player.newId();
    // Overwriting the slot is how the earlier fight ends: its processId no longer matches, and
    // fightWave refuses a late report for it.
    player.slots["fight"] = Json::object({{"processId", processId},
                                          {"stage", stage.integer("id")},
                                          {"difficulty", difficulty},
                                          {"isFirst", isFirst},
                                          {"wavesWon", 0}});
    request.set("msg", kAccepted).set("id", stage.integer("id")).set("processId", processId);
    request.set("isFirst", isFirst ? 1 : 0);
}

void startNormalStage(Request& request) {
    const Player& player = request.player();
    const ConfigRow& stage = normalStage(request);
    const int difficulty = request.integer("difficulty", 1, kHardest);
    const std::int64_t worldId = stage.integer("worldId");
    // A stage opens once the row with the next lower id has a star, so ids must run on without
    // gaps inside a world. The first stage of a world skips that lookup, because recordClear
    // raises process only when the world before it has its last stage cleared.
    const bool isReached = worldId <= player.campaign.process && hasLevelFor(request.world, player, worldId) &&
                           (stage.integer("levelId") == 1 ||
                            starsOf(player, request.world.table("gameLevels_config").at(stage.integer("id") - 1)) > 0);
    // Tiers open one at a time: with one star a stage may be fought at 1 or 2, and 3 waits for the
    // second star. The stage's own difficulty column caps this further.
    const bool isTierOpen = difficulty <= stage.integer("difficulty") && difficulty <= starsOf(player, stage) + 1;
    requireOrRefuse(isReached && isTierOpen && canAfford(player, stage), "msg");
    startFight(request, stage, difficulty);
}

void startEliteStage(Request& request) {
    const Player& player = request.player();
    const ConfigRow& stage = request.row("gameLevels_config", "id");
    const std::int64_t id = stage.integer("id");
    // heroProcess is the highest elite id open, so lower ones may be fought again. The strict
    // comparison asks for a finished normal world, not just a reached one: with process 5, elite
    // stages of world 4 are open and those of world 5 are not.
    const bool isReached =
        id > kEliteStages && id <= player.campaign.heroProcess && stage.integer("worldId") < player.campaign.process;
    requireOrRefuse(isReached && hasLevelFor(request.world, player, id) && canAfford(player, stage), "mag");
    startFight(request, stage, 1);
}

void startSpecialStage(Request& request) {
    const Player& player = request.player();
    const ConfigRow& stage = request.row("gameLevels_config", "id");
    const std::int64_t id = stage.integer("id");
    const bool isWaveBattle = id > kSpecialStages && id != kMoneyTree;
    requireOrRefuse(isWaveBattle && hasLevelFor(request.world, player, id) && canAfford(player, stage), "mag");
    startFight(request, stage, 1);
}

void recordClear(Player& player, const ConfigRow& stage, int difficulty) {
    CampaignProgress& campaign = player.campaign;
    const int id = static_cast<int>(stage.integer("id"));
    // Only the clear of the stage at the mark moves it, so repeating an earlier one does not. This
    // has to come before the return below, which elite stages take.
    if (id == campaign.heroProcess) ++campaign.heroProcess;
    if (id > kEliteStages || difficulty <= starsOf(player, stage)) return;

    const int worldId = static_cast<int>(stage.integer("worldId")),
              levelId = static_cast<int>(stage.integer("levelId"));
    // Each stage keeps a single entry. Without this removal openStarChest, which sums the entries,
    // would count an improved stage twice.
    std::erase_if(campaign.stars,
                  [=](const StageStars& old) { return old.worldId == worldId && old.levelId == levelId; });
    campaign.stars.push_back({worldId, levelId, difficulty});
    // The maximum keeps process from falling back: with process 8, a better tier on the last stage
    // of world 3 gives max(8, 4) = 8.
    if (stage.integer("isLast") == 1) campaign.process = std::max(campaign.process, worldId + 1);
}

// The experience and the stars come with the last wave, for the win panel to show; the goods wait for the claim.
void settleWin(Request& request, const ConfigRow& stage, int difficulty) {
    Player& player = request.player();
    // Nothing was set aside at the start, so the price is checked again here; the player may have
    // spent it between waves.
    requireOrRefuse(canAfford(player, stage), "msg");
    // Whether this is a first win must be asked before recordClear, which gives the stage its
    // stars.
    const StageSpoils spoils = rollSpoils(request.world, stage, difficulty, starsOf(player, stage) == 0);
    chargeFight(player, stage);
    recordClear(player, stage, difficulty);
    // A stage's experience is multiplied by the level: 10 at level 30 gives 300. The level is read
    // before addExp runs.
    addExp(request.world, player, spoils.exp * player.level);
    leaveToClaim(player, goodsOf(spoils));
    request.set("pveReward", spoils.toJson());
}

void fightWave(Request& request) {
    Player& player = request.player();
    const Tables& tables = request.world.tables();
    // The record is taken out at once and put back only after a won wave that is not the last. A
    // lost wave therefore ends the fight, and the player starts again from the first wave.
    Json process = std::exchange(player.slots["fight"], {});
    requireOrRefuse(process.present() && process["processId"].text() == request.text("processId"), "msg");

    const ConfigRow& stage = tables["gameLevels_config"].at(process["stage"].integer());
    const int difficulty = process["difficulty"].smallInteger();
    const auto waves = parseIdList(stage.text(process["isFirst"].flag() ? "firstTroop" : "troop"));
    // The number of waves won doubles as the index of the wave to fight: after two wins,
    // waves.at(2) is the third group.
    const std::int64_t wave = process["wavesWon"].integer();
    const std::int64_t troop = tables["gameTroopGroups_config"].at(waves.at(wave)).integer("enemy");
    const ConfigRow* scale =
        stage.integer("id") < kEliteStages ? troopScale(tables, stage.integer("worldId"), difficulty) : nullptr;

    const BattleReplay replay =
        fight(tables, request.world.random(), lineupSide(tables, player), troopSide(tables, troop, {.scale = scale}));
    request.set("msg", kAccepted).set("replay", replay.toJson());
    if (!replay.win) return;
    if (wave + 1 == std::ssize(waves)) return settleWin(request, stage, difficulty);
    player.slots["fight"] = process.set("wavesWon", wave + 1);
}

// It may be repeated, and pays once.
void claim(Request& request) {
    Player& player = request.player();
    // The exchange empties the slot as it reads it, so a second claim finds nothing left to grant.
    grant(player, std::exchange(player.slots["unclaimed"], {}).text());
}

// Up to ten clears of a cleared tier at once, paid on the spot; then no sweep for an hour.
void sweep(Request& request) {
    constexpr int kFromLevel = 25, kMostFights = 10;
    constexpr std::int64_t kPauseSeconds = 3600 - 2;  // the client's countdown ends a little early
    Player& player = request.player();
    const ConfigRow& stage = normalStage(request);
    const int difficulty = request.integer("difficulty", 1, kHardest), count = request.integer("count", 1, kMostFights);
    // Both times are cut to whole seconds before they are compared: after a sweep at 1,000,900 ms,
    // which is second 1000, the next is open from second 4598.
    const bool isRested = request.world.now() / 1000 >= player.campaign.lastComboTime / 1000 + kPauseSeconds;
    const bool isOpen = player.level >= kFromLevel && difficulty <= starsOf(player, stage);
    // The price of all clears is checked up front, so that a sweep the player cannot pay in full
    // is refused before the first clear is charged.
    requireOrRefuse(isOpen && isRested && canAfford(player, stage, count), "msg");

    Json results = Json::array();
    for (int i = 0; i < count; ++i) {
        const StageSpoils spoils = rollSpoils(request.world, stage, difficulty);
        chargeFight(player, stage);
        grant(player, goodsOf(spoils));
        addExp(request.world, player, spoils.exp * player.level);
        Json result = spoils.toJson();
        results.push(spoils.bonus.empty() ? result.set("bonus", "0*0") : result);
    }
    // Stamped once after the loop, so the pause is as long for one clear as for ten.
    player.campaign.lastComboTime = request.world.now();
    request.set("pveRewards", std::move(results));
}

void openStarChest(Request& request) {
    Player& player = request.player();
    const ConfigRow& chest = request.row("normalWorldRewards_config", "id");
    int stars = 0;
    for (const StageStars& stage : player.campaign.stars) {
        if (stage.worldId == chest.integer("worldId")) stars += stage.count;
    }
    // The counter is raised only when the stars suffice, because && stops at a failed first test.
    // The first opening makes it 1 and passes, the second makes it 2 and fails, so a chest pays
    // once.
    require(stars >= chest.integer("star") && ++player.worldRewards[chest.integer("id")] == 1);
    grant(player, chest.text("reward"));
}

// Five turns against a tree that neither strikes back nor falls.
void shakeMoneyTree(Request& request) {
    constexpr int kTurns = 5;
    constexpr std::int64_t kTreeHp = 99'999'999;
    Player& player = request.player();
    const Tables& tables = request.world.tables();
    const ConfigRow& stage = tables["gameLevels_config"].at(kMoneyTree);
    requireOrRefuse(hasLevelFor(request.world, player, kMoneyTree) && canAfford(player, stage), "mag");

    const ConfigRow& group = tables["gameTroopGroups_config"].at(parseIdList(stage.text("troop")).at(0));
    Side tree = troopSide(tables, group.integer("enemy"));
    // Both changes override what troopSide read from the tables, so they must be made before the
    // fight.
    tree.at(0).passive = true;
    tree.at(0).hp = kTreeHp;
    const BattleReplay replay =
        fight(tables, request.world.random(), lineupSide(tables, player), tree, {.maxTurns = kTurns});
    // The pay follows from the damage dealt, which is why replay.win is not looked at.
    const StageSpoils spoils{.money = getHpMoney(tables, replay.totalDamage())};
    chargeFight(player, stage);
    leaveToClaim(player, goodsOf(spoils));
    request.set("replay", replay.toJson()).set("pveReward", spoils.toJson());
}

// The veteran stands in the middle of a world: the earlier ones are cleared on every tier.
void seedVeteran(World& world, Player& player, const Veteran&) {
    constexpr int kWorld = 12, kStagesCleared = 4, kElitesCleared = 3;
    for (const ConfigRow& stage : world.table("gameLevels_config").rows()) {
        const std::int64_t worldId = stage.integer("worldId");
        if (stage.integer("id") > kEliteStages || worldId < 1 || worldId > kWorld) continue;
        // Clearing the last stage of world 11 lifts process to 12, which opens the middle world.
        // The order of the rows does not matter, as recordClear takes the maximum.
        if (worldId < kWorld) recordClear(player, stage, static_cast<int>(stage.integer("difficulty")));
        if (worldId == kWorld && stage.integer("levelId") <= kStagesCleared) recordClear(player, stage, 1);
    }
    // The loop skips the elite rows, so their mark is moved by hand.
    player.campaign.heroProcess += kElitesCleared;
}

}  // namespace

void addCampaignArea(Registry& registry) {
    registry.route(endpoint::insertNormalWroldProcess, startNormalStage);
    registry.route(endpoint::insertHeroWroldProcess, startEliteStage);
    registry.route(endpoint::insertSpecialWroldProcess, startSpecialStage);
    // One handler serves all three wave reports, as the fight record already says which stage is
    // being fought.
    registry.route(endpoint::updateNormalWroldProcess, fightWave);
    registry.route(endpoint::updateHeroWroldProcess, fightWave);
    registry.route(endpoint::updateSpecialWroldProcess, fightWave);
    registry.route(endpoint::getNormalWorldReward, claim);
    registry.route(endpoint::updateNormalWroldProcessCombo, sweep);
    registry.route(endpoint::getNormalWorldReward2, openStarChest);
    registry.route(endpoint::insertMoneyLevel, shakeMoneyTree);
    registry.onVeteran(seedVeteran);
}

const AreaEntry entry{addCampaignArea};

}  // namespace vesk::sandbox
