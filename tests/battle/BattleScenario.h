// The veteran, logged in, with what it takes to watch a battle.
#pragma once

#include "engine/Scheduler.h"
#include "screens/battle/Battle.h"
#include "screens/battle/BattleStage.h"
#include "support/Scenario.h"

namespace vesk {

class BattleScenario : public Scenario {
protected:
    using Effect = ReplayEffectType;

    static constexpr double kLongestFight = 900;

    // Cards of 1000 hp in own places 1 and 2 and enemy places 11 and 16, and one turn.
    static BattleReplay skirmish(ReplayTurn turn = {}, bool win = true) {
        BattleReplay replay{.cards = {}, .turns = {}, .win = win};
        for (const CardSlotId id : {1, 2, 11, 16}) replay.cards.push_back({id, 12101, 1000, 1000, 2});
        if (!turn.empty()) replay.turns.push_back(std::move(turn));
        return replay;
    }

    battle::BattleField& field() {
        return dynamic_cast<battle::BattleField&>(*runningScene().findDescendant("cardNode"));
    }
    battle::BattleRole& card(CardSlotId id) { return *field().getBattleRole(id); }
    double timeScale() { return director().scheduler().timeScale(); }
    void setSpeed(int speed) { client().state<battle::BattleSettings>().speed = speed; }

    // Waits for the node, tapping through any story dialogue on the way.
    void watchUntil(const std::function<bool()>& condition) {
        for (int second = 0; second < kLongestFight && !condition(); ++second) {
            tapThenSettle(Vec2{160, 60});
        }
        ASSERT_TRUE(condition());
    }
};

}  // namespace vesk
