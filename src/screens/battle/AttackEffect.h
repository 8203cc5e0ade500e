// The hit choreography of one action: area animations, projectiles, and each hit at its moment.
#pragma once

#include "engine/Node.h"
#include "screens/battle/Skill.h"

namespace vesk {

struct ReplayAction;

namespace battle {

class BattleField;
class BattleRole;

// Starts the caster's attack. The node that it gives lies on the field for as long as the choreography runs.
Node& startAttack(BattleField& field, BattleRole& caster, const Skill& skill, const ReplayAction& action);

}  // namespace battle
}  // namespace vesk
