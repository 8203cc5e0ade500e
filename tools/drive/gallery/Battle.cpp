/*
 * Builds the gallery's battle pictures by starting fights from replays and stopping at a chosen
 * moment. Most replays are put together here card by card; the panels and campaign waves take a
 * built-in one with its turns removed. An entry then waits, for a named layout to appear in the
 * running scene or for a fixed time, and the picture shows what stands there. The result panels
 * also read the player's level and experience from the global state, so the functions opening them
 * set those values first.
 */
#include "screens/battle/Battle.h"

#include "data/Tables.h"
#include "drive/Gallery.h"
#include "drive/ScriptedTransport.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"
#include "screens/battle/BuiltInReplays.h"
#include "screens/map/SideFights.h"
#include "ui/Screen.h"

namespace vesk::gallery {
namespace {

// How many times campaign gives the transport the won replay, which covers a stage of up to three
// waves.
constexpr int kMostWaves = 3;

// Gives a fresh copy on each call, so panel and campaign can clear its turns without touching each
// other's.
BattleReplay sample() {
    return battle::builtInReplay(battle::debugBattle(), "replay");
}

// Twelve cards and one action of the second, which hits and marks the whole other side.
BattleReplay skillShow(int skill, bool hitsAll) {
    // Indexed by entry - 1, so it needs a value for each of the slot::kPerSide entries.
    constexpr std::array kStatuses{20, 40, 30, 60, 50, 10};
    BattleReplay replay;
    // The critical mark goes to slot 12 whatever hitsAll says, and stands first in the effects.
    // The loop appends damage and statuses behind it.
    ReplayAction action{2, skill, {{12, ReplayEffectType::Mark, ReplayMark::kCritical}}};
    for (int entry = 1; entry <= slot::kPerSide; ++entry) {
        const CardSlotId enemy = slot::ofEntry(entry, true);
        // Entry 1 gets card 12001 and a last value of 0, entry 6 card 12006 and 5. The enemies run
        // from 15008 to 15018 in steps of two.
        replay.cards.push_back({slot::ofEntry(entry), 12000 + entry, 9000, 9000, entry - 1});
        replay.cards.push_back({enemy, 15006 + 2 * entry, 9000, 9000, 2});
        // Comes after both cards are added, so the sides are complete even when a single enemy is
        // hit. With hitsAll false only entry 2 goes on, giving its enemy 2400 + 310 * 2 = 3020
        // damage and status 40.
        if (!hitsAll && entry != 2) continue;
        // From 2710 for entry 1 to 4260 for entry 6, below the 9000 each card carries, so no Death
        // effect has to follow.
        action.effects.push_back({enemy, ReplayEffectType::Damage, 2400 + 310 * entry});
        action.effects.push_back({enemy, ReplayEffectType::StatusGained, kStatuses[entry - 1]});
    }
    // One turn holding one action.
    replay.turns = {{action}};
    return replay;
}

// Starts from the single-target blow of skillShow and swaps the enemy side for the tree. The tree
// takes slot 12, which the blow's critical mark already names, so the kept action still has its
// target.
BattleReplay moneyTree() {
    BattleReplay replay = skillShow(1001, false);
    // Must run before the tree is added: slot 12 lies on the enemy side, so the tree would be
    // erased with the rest.
    std::erase_if(replay.cards, [](const ReplayCard& card) { return slot::isEnemy(card.id); });
    replay.cards.push_back({12, 19911, 900000, 900000, 0});
    return replay;
}

// The veteran's lineup against another player's, led by her own leader. The winner's side fells two of the other's.
BattleReplay playersFight(bool won) {
    constexpr std::array<Tid, slot::kPerSide> kOwn{12001, 11001, 13001, 14002, 12003, 11004};
    constexpr std::array<Tid, slot::kPerSide> kOther{13002, 19201, 11003, 12002, 14001, 13004};
    // The flag and the turns below both follow won and have to agree, or the result would
    // contradict the fight just seen.
    BattleReplay replay{.cards = {}, .turns = {}, .win = won};
    for (int entry = 1; entry <= slot::kPerSide; ++entry) {
        replay.cards.push_back({slot::ofEntry(entry), kOwn[entry - 1], 24000, 24000, 2});
        replay.cards.push_back({slot::ofEntry(entry, true), kOther[entry - 1], 22000, 22000, 2});
    }
    // One killing blow: mark, damage, then death. 26000 exceeds both the 24000 of the own cards
    // and the 22000 of the others, so the same action serves either side.
    const auto felling = [](CardSlotId actor, CardSlotId target) {
        return ReplayAction{actor,
                            1001,
                            {{target, ReplayEffectType::Mark, ReplayMark::kCritical},
                             {target, ReplayEffectType::Damage, 26000},
                             {target, ReplayEffectType::Death, 0}}};
    };
    // Three actions in one turn: two fellings, then one blow in return. The card striking back
    // must not be among the fallen: in a win 11 and 13 fall and 12 answers, in a loss 2 and 3 fall
    // and 1 answers.
    replay.turns = {
        won ? ReplayTurn{felling(2, 11), felling(1, 13), {12, 1001, {{2, ReplayEffectType::Damage, 3100}}}}
            : ReplayTurn{felling(12, 2), felling(11, 3), {1, 1001, {{12, ReplayEffectType::Damage, 2900}}}}};
    return replay;
}

// The fight so long after a layout has appeared.
Entry moment(std::string name, BattleReplay replay, std::string layout, double seconds) {
    // The replay is captured by value because the entry runs long after the list is built. The
    // seconds count from the layout's appearance and not from the start of the fight, so a delay
    // such as 0.36 does not depend on how long the opening takes.
    return {"battle_" + name, [=](Driver& driver) {
                startGivenBattle({.replay = replay});
                // Asks for the running scene at each check, so the search follows a change of
                // scene during the wait.
                driver.waitUntil([&] { return runningScene().findDescendant("battle/" + layout) != nullptr; });
                driver.wait(seconds);
            }};
}

// The name serves twice: "storm" gives the entry battle_storm and the awaited layout
// battle/effects/fx_storm. A name without such a layout would leave the wait unfulfilled.
Entry effect(const std::string& name, int skill, double seconds) {
    return moment(name, skillShow(skill, true), "effects/fx_" + name, seconds);
}

// Shows a result panel without a fight before it. The replay keeps its cards but has no turns, and
// the panel is opened by the battle itself through onEnd. The fixed 3.5 seconds therefore cover
// both the way to onEnd and the panel's own appearance.
Entry panel(const std::string& name, std::function<void(Node&)> open) {
    return {"battle_" + name, [open = std::move(open)](Driver& driver) {
                BattleReplay still = sample();
                still.turns.clear();
                startGivenBattle({.replay = still, .onEnd = open});
                driver.wait(3.5);
            }};
}

// A stage as the launcher hands it to the panels: its row, the stars that the veteran holds, the tier fought.
ResultLevel stageFought(std::int64_t stageId, int tier) {
    // The stars are looked up by the row's worldId and levelId, not by stageId.
    const ConfigRow& stage = tables()["gameLevels_config"].at(stageId);
    return {stage.text("name"), static_cast<int>(stage.integer("difficulty")),
            global().levelInfos.getLevelStarNum(stage.integer("worldId"), stage.integer("levelId")), tier};
}

// What a level reached has just given, as the server adds it before the panel shows it.
void reachLevel() {
    constexpr int kEnergyForLevel = 20;
    global().playerInfo.energy2 += kEnergyForLevel;
}

void showWin(Node& root) {
    PlayerInfo& player = global().playerInfo;
    // Equal levels before and after mean that no level was gained, so the win panel stands alone.
    player.tempLevel = player.getLevel();
    showWinResult({1830, 450, 10, "90033*6,43203*1,12101*1"}, stageFought(10301, 2), root, {});
}

// The fight took the player over a level: the level-up panel opens over the win panel as the bar runs full.
void showWinWithLevelUp(Node& root) {
    PlayerInfo& player = global().playerInfo;
    // The state before the fight: one level lower with no experience. The gap to the present level
    // is what makes the level-up panel follow.
    player.tempLevel = player.getLevel() - 1;
    player.tempExp = 0;
    reachLevel();
    showWinResult({1830, 450, 10, "90033*6,43203*1,12101*1"}, stageFought(10301, 2), root, {});
}

// Below level 10 a new level adds nothing to the second energy, so the panel shows it unchanged.
void showWinWithEarlyLevelUp(Node& root) {
    PlayerInfo& player = global().playerInfo;
    // The bar goes from level 8 with 150 experience to level 9 with 40. reachLevel is left out
    // because the new level is below 10.
    player.setLevel(9);
    player.exp = 40;
    player.tempLevel = 8;
    player.tempExp = 150;
    showWinResult({320, 60, 10, "90033*2,43203*1"}, stageFought(10102, 1), root, {});
}

// Plays a fight between two players up to its result. With choosesBox the second box is tapped
// once the result has stood for 1.5 seconds; without it the same pauses simply add up to 2.5.
Entry pvp(const std::string& name, bool won, bool choosesBox) {
    return {"battle_" + name, [=](Driver& driver) {
                // levelBefore is read when the entry runs, not when the list is built, so it
                // matches the player's level at that moment.
                startPvpBattle(
                    {.fight = {playersFight(won), 2000001, 34028, 29650},
                     .reward = Json::object(
                         {{"money", 4200}, {"exp", 2}, {"reward", "90033*5,98000*3000,43203*1"}, {"success", 1}}),
                     .otherName = "柳如烟",
                     .levelBefore = global().playerInfo.getLevel(),
                     .pieceTid = 72011});
                // A win and a loss end in different layouts, so the one awaited must match the
                // winner given to playersFight.
                driver.waitUntil([&] {
                    return runningScene().findDescendant(won ? "battle/war_Settlement_03" : "battle/war_Settlement_04");
                });
                driver.wait(1.5);
                if (choosesBox) driver.tap("selectBtn_2");
                driver.wait(1);
            }};
}

// The tree's fight through the tree's own popup, played out: its counters and coins stand behind the result.
Entry moneyTreeResult() {
    return {"battle_money_tree", [](Driver& driver) {
                // One hit for each entry, 186420 in all, far below the tree's 900000, so it is
                // still standing at the end.
                constexpr std::array kHits{28000, 31240, 26500, 35680, 30000, 35000};
                // Only the cards are used: the turn built below replaces the one that moneyTree
                // brings.
                BattleReplay replay = moneyTree();
                ReplayTurn turn;
                for (int entry = 1; entry <= slot::kPerSide; ++entry) {
                    turn.push_back({slot::ofEntry(entry), 1001, {{12, ReplayEffectType::Damage, kHits[entry - 1]}}});
                }
                // Index 3 is the fourth entry, whose 35680 is the highest hit.
                turn[3].effects.push_back({12, ReplayEffectType::Mark, ReplayMark::kCritical});
                replay.turns = {turn};
                // The reply must be in place before sureBtn is tapped, since that tap starts the
                // fight it answers.
                driver.transport().answerData(
                    endpoint::insertMoneyLevel,
                    Json::object({{"replay", replay.toJson()}, {"pveReward", Json::object({{"money", 153642}})}}));
                campaign::showMoneyDetail(runningScene());
                driver.wait(0.5);
                driver.tap("sureBtn");
                driver.waitUntil([] { return runningScene().findDescendant("battle/ui_tc_tiaozhan") != nullptr; });
                driver.wait(0.5);
            }};
}

// Plays a campaign stage from its start reply up to a layout that appears on the way. The level's
// own data decides what comes: 10300 is used for both the ride and the wave notice, 30001 for the
// ambush.
Entry campaign(const std::string& name, int level, std::string waitsFor, double seconds) {
    return {"battle_" + name, [=](Driver& driver) {
                ReplyEnvelope start;
                start.data = Json::object({{"id", level}, {"processId", 1}});
                BattleReplay won = sample();
                // Without turns no blows are played, so the waves pass quickly.
                won.turns.clear();
                // These replies are prepared before pveResponse sets the stage going and the waves
                // begin to ask for them.
                for (int wave = 1; wave <= kMostWaves; ++wave) {
                    driver.transport().answerData(endpoint::updateNormalWroldProcess,
                                                  Json::object({{"msg", 1}, {"replay", won.toJson()}}));
                }
                // Hands the start reply straight to its handler, so neither the map nor its fight
                // button is needed.
                pveResponse(start, 1);
                driver.waitUntil([&] { return runningScene().findDescendant("battle/" + waitsFor) != nullptr; });
                driver.wait(seconds);
            }};
}

// The last stage of world 1, fought from its map to its second wave, whose chief is drawn larger and stands behind one
// of his men.
Entry chief() {
    // Unlike campaign, goes through the real controls: map, stage, fight button. The world is
    // chosen before the switch because the map opens on it.
    return {"battle_chief", [](Driver& driver) {
                global().selectWorldId = 1;
                switchScene(scene::kWorldMap);
                driver.wait(0.7);
                const auto stages = driver.findAll("onReadyGame");
                // The stage buttons share one name, so the last stage is told by its highest tag.
                // std::ranges::max needs at least one element, so the map must already show its
                // stages after the wait above.
                const auto last = std::ranges::max(stages, {}, [](const SeenNode& stage) { return stage.node->tag(); });
                driver.tap(last.touchPoint);
                driver.wait(0.5);
                driver.tap("fightBtn");
                // The first wave is fought out in full, so the second is awaited by its counter
                // and not by a guessed time.
                driver.waitFor("2/2", 600);
                driver.wait(1);
            }};
}

// The prologue runs by itself. The two entries are the same run caught after 5 and after 9
// seconds.
Entry prologue(const std::string& name, double seconds) {
    return {"battle_" + name, [=](Driver& driver) {
                startPrologue();
                driver.wait(seconds);
            }};
}

}  // namespace

// The helpers add "battle_" to the names given here. Several entries share one replay and differ
// in the moment alone: storm, rage_portrait, total_damage and statuses all play skill 210006 but
// wait for different layouts.
Entries Battle() {
    return {
        prologue("intro", 5),
        prologue("prologue", 9),
        campaign("ride", 10300, "car", 1.2),
        campaign("wave", 10300, "war_GuanqiaTishi", 0.5),
        campaign("ambush", 30001, "battle_effect_heffect_2", 1.1),
        chief(),
        moment("tree", moneyTree(), "effects/fx_slash", 0.1),
        moment("strike", skillShow(1001, false), "effects/fx_slash", 0.12),
        moment("rage_portrait", skillShow(210006, true), "batte_effect_nuqituoxiang", 0.5),
        effect("storm", 210006, 0.36),
        effect("quake", 210008, 0.42),
        effect("lightning", 210009, 0.37),
        effect("inferno", 211003, 0.4),
        effect("mist", 211006, 0.5),
        effect("arrow", 210011, 0.25),
        moment("total_damage", skillShow(210006, true), "war_zongshanghai", 0.4),
        moment("statuses", skillShow(210006, true), "effects/fx_mark_seal", 0.5),
        panel("won", showWin),
        panel("won_level_up", showWinWithLevelUp),
        panel("lost", [](Node& root) { showFailedResult(stageFought(11204, 1), root, {}); }),
        panel("lost_elite", [](Node& root) { showFailedResult(stageFought(30002, 3), root, {}); }),
        panel("level_up", showWinWithEarlyLevelUp),
        moneyTreeResult(),
        pvp("pvp_won", true, false),
        pvp("pvp_boxes", true, true),
        pvp("pvp_lost", false, false),
    };
}

}  // namespace vesk::gallery
