// Battles and their result panels. The server computes every fight; these scenes only play it back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "net/BattleReplay.h"
#include "ui/PopupOwner.h"

namespace vesk {

struct ReplyEnvelope;

// The campaign

enum class FightKind { Normal = 1, Elite = 2, Special = 3 };

// These take the reply to a level start, already merged, and see the fight through: waves, result panel, claim, and
// the way back to the world map (normal levels) or the world list. They note `battleLevelId`.
// False, with nothing done, when the reply names no known level: treat that as a refusal.
bool pveResponse(const ReplyEnvelope& start, int difficulty);
bool pveResponseJY(const ReplyEnvelope& start, FightKind kind);

// Claims the last won fight's reward behind the loading overlay, merges it and sets `winBackFromBattle`.
void claimFightReward(Node& owner, Callback claimed, Callback failed);

// A new player's road, laid over the running scene: tutorial chapter 1, the intro, the prologue battle, the second
// intro and the first level.
void startPrologue();

// A replay that the caller holds

struct GivenBattle {
    std::optional<BattleReplay> replay = {};  // none plays the built-in sample
    std::string enemyName = {};               // for the enemy's leader; empty leaves it its own name
    // Before the cards exist. The root has the window's coordinates; the battle's buttons lie at z 2100.
    std::function<void(Node& root)> onBegin = {};
    // At each damage number on the enemy side, until a skip. Use the card's `worldPosition()`.
    std::function<void(std::int64_t value, Node& card, int turn)> onDamage = {};
    // Once, after the last action or a skip, with the scene's content node: the place for a result panel.
    std::function<void(Node& content)> onEnd = {};
};

void battleSceneInitAdv(Node& parent, GivenBattle battle);
// Switches to the nameless battle scene.
void startGivenBattle(GivenBattle battle);

// Takes the way back from a finished fight. Should it lead nowhere (a level gate refused the switch), the player goes
// home: a fight that is over has nothing left to tap.
void leaveFight(const Callback& wayBack);

// An arena, contest or grab fight.
struct PvpBattleHandoff {
    PvpReplay fight;            // an `opponentId` of 0 disables the look at the opponent's lineup
    Json reward;                // the reply's `reward`: money, exp, reward, success
    std::string otherName;      // the opponent's
    int levelBefore = 1;        // the player's level before the reply was merged
    std::int64_t pieceTid = 0;  // a grab's treasure piece; 0 for any other fight
    Callback onConfirm = {};    // leads back to the mode's screen. It outlives that screen: capture no node.
};

// The whole road: the scene switch, the first-move banner, the fight, and the win or loss panel.
void startPvpBattle(PvpBattleHandoff handoff);

// Result panels. Each sets the time scale back to 1; the win and loss panels also sound their tune and stop the music.

struct PveReward {
    std::int64_t money = 0;
    std::int64_t expPoint = 0;
    std::int64_t exp = 0;     // for each level that the player had before the fight
    std::string reward = {};  // "90033*5,12101*1"
};

struct ResultLevel {
    std::string name;
    int tiers = 3;        // the most stars that it gives
    int storedStars = 0;  // those that the player holds
    int difficulty = 0;   // the tier fought; 0 shows three stars and no difficulty
};

// Counts up from the player's `tempLevel` and `tempExp`, which the caller notes before it merges the fight's reply.
// The panel stays, and calls back at each confirm.
void showWinResult(const PveReward& reward, const ResultLevel& level, PopupOwner owner, Callback confirmed);
void showFailedResult(const ResultLevel& level, PopupOwner owner, Callback closed);
void showYaoqianshuResult(std::int64_t damage, std::int64_t money, PopupOwner owner, Callback closed);
// The player's new level; closing it announces the feature that the level opens.
void showUplevel(Node& root);

}  // namespace vesk
