// Companions of live modules that nothing calls: of the tutorial, the reply handlers and the battle.
#pragma once

#include <utility>
#include <vector>

#include "engine/Node.h"

namespace vesk::battle {
class BattleRole;
}

namespace vesk::dormant {

// Starts the tutorial chapter of the player's level, if that level is newly reached and the chapter not yet done.
// The live screens use `checkHelp`.
void checkStartHelp();

// Handlers for two keys that no live request carries.
// 36003 merges the reply and then runs `httpCallBack`, which may be empty.
void registerSpareMergeHandler(Callback httpCallBack);
// 39003 opens the tower's ranking over `towerScreen`, if that still lives.
void registerTowerRankingHandler(Node& towerScreen);

// An attack that only heals, at once and without choreography. No attack type selects it.
class AttackHandlerHeal {
public:
    struct Trigger {
        battle::BattleRole* role;  // must outlive `doEffect`
        double value;
    };

    void setTriggers(std::vector<Trigger> triggers) { triggers_ = std::move(triggers); }
    void doEffect() const;

private:
    std::vector<Trigger> triggers_;
};

}  // namespace vesk::dormant
