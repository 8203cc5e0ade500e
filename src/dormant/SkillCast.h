// What the older skill player needs of a battle: its fighters, and the scene that drives it. The game has neither.
#pragma once

#include <optional>

#include "engine/Label.h"
#include "net/BattleReplay.h"

namespace vesk::dormant {

// A skill's cells for each of its hits.
struct HitLists {
    std::vector<std::string> gaps, animations, actions, hpDescriptions, shakes;
};

enum class DamageStyle { Plain = 0, Burn = 1, Poison = 2, Critical = 3 };

class Fighter {
public:
    virtual ~Fighter() = default;

    virtual CardSlotId getRoleId() const = 0;
    virtual std::int64_t getRoleTid() const = 0;
    virtual Node& getContent() const = 0;  // effects are placed in its parent's coordinates
    virtual int getDefaultZorder() const = 0;
    virtual Vec2 getBornPosition() const = 0;
    virtual float getInitScale() const = 0;
    virtual float getFlyThingPositionY() const = 0;  // where its piercing projectile ends the outward flight

    virtual bool getIsDead() const = 0;
    virtual void setIsDead(bool dead) = 0;
    virtual void changeAngryPoints(bool lose, int points) = 0;
    virtual void setAngerPoint(int points) = 0;
    virtual void descHp(std::int64_t value) = 0;
    virtual void addTotalDecHp(std::int64_t value) = 0;
    virtual void addStatus(std::int64_t status) = 0;
    virtual void showOrHideEffect(bool shown, std::int64_t status) = 0;
    virtual void setCardDrop(bool dropped) = 0;

    // `done` is called once, at the end. Only that of `playAttackAction` may be empty.
    virtual void playAttackAction(Callback done, int actionType) = 0;
    virtual void playDead(Callback done) = 0;
    virtual void playStatus(Callback done) = 0;
    virtual void playGapTimeAttack1(int skillId, Callback done, std::int64_t value, DamageStyle style,
                                    const HitLists& hits, Node& effectLayer) = 0;
    virtual void playGapTimeAvoid(int skillId, Callback done, std::int64_t value, const HitLists& hits) = 0;
    virtual void playNormalBeAttacked(ReplayEffectType type, int hitAction) = 0;
    virtual void playHp(const std::string& text, DamageStyle style, Node& effectLayer) = 0;
    virtual void playAddHp(const std::string& text, std::int64_t value, Node& effectLayer) = 0;
    virtual void playAvoid() = 0;
};

// The driver and its fighters must outlive the player.
class SkillDriver {
public:
    virtual ~SkillDriver() = default;

    virtual void notifyAttackActionOver(int move) = 0;
    // True: an effect has been shown. False: a hit animation has ended while `roundStart` was false.
    virtual void notifyNextStep(bool effectEnded) = 0;
    virtual std::vector<Fighter*> getAttackTargets(CardSlotId attacker, bool piercing) = 0;
    virtual std::optional<Vec2> getAttackTarget(CardSlotId attacker, int skillAction) = 0;  // where to move to
    // A piercing projectile has passed the target. Exactly one of its effects must report to the projectile.
    virtual void handBeAttackOnSpectial(Fighter& target) = 0;

    int currentWave = 0;  // the move number; reports of other moves are dropped
    int totalDrop = 0;
    Handle<Label> rewardCardDropNumText;
};

}  // namespace vesk::dormant
