// Plays one replay on the cards that stand on a stage's field. Each action goes through a fixed series of steps, and
// the next step is taken only when every card is idle and no overlay or hit choreography holds the player.
#pragma once

#include "screens/battle/BattleStage.h"

namespace vesk::battle {

// Add it to its stage. It removes itself and calls `ended`, once, after the last action or a skip.
class BattlePlayer : public Node {
public:
    // Talk ids, by the number of actions after which they play.
    using FightingTalks = std::map<std::int64_t, std::int64_t>;

    BattlePlayer(BattleStage& stage, BattleReplay replay, Callback ended, FightingTalks talks = {});

    int turnNum() const { return turnNum_; }

private:
    enum class Step { NextAction, Begin, Announce, Attack, TotalDamage, Statuses, Immunity, Talk };

    void update();
    bool isWaiting() const;
    void takeStep();
    Callback hold();
    void finish();

    const ReplayAction* pushAction();
    void nextAction();
    void playScripted();
    void begin();
    void announce();
    void attack();
    void showTotalDamage();
    void showStatuses();
    void showImmunity();
    void talk();
    // Calls back for each of the action's effects of that type whose target is on the field.
    void forEffects(ReplayEffectType type, const std::function<void(BattleRole&, std::int64_t value)>& apply) const;

    void doJump();
    void showOutcome();

    BattleStage& stage_;
    BattleField& field_;
    const BattleReplay replay_;
    const Callback ended_;
    const FightingTalks fightingTalks_;

    int turnNum_ = 0, actionCount_ = 0;
    std::size_t takenOfTurn_ = 0;
    const ReplayAction* action_ = nullptr;
    Skill skill_;
    Step step_ = Step::NextAction;
    bool held_ = false;  // by a talk, a map change, a portrait or the total-damage banner
    bool skipped_ = false;
    Handle<Node> choreography_;
};

}  // namespace vesk::battle
