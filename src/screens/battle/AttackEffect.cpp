/*
 * Plays out the hits of one action. `startAttack` starts the caster's own motion and adds a node
 * to the field; its constructor turns the action's damage, dodge and heal effects into triggers,
 * and after the skill's delay one of the choreographies passes them to the target cards through
 * `land`. The node counts the callbacks it has given out and removes itself, with its animations,
 * when the last one is called. A new hold must therefore be taken before the one in force is given
 * back.
 */
#include "screens/battle/AttackEffect.h"

#include <numbers>

#include "engine/Action.h"
#include "screens/battle/BattleField.h"
#include "ui/Effects.h"

namespace vesk::battle {
namespace {

// Above the cards, to which `BattleField::bringToFront` gives z 0 or 1.
constexpr int kEffectZ = 100;
// The time for one way: an arrow's flight or a single pass, so a boomerang is out for 0.8 seconds.
constexpr double kFlightSeconds = 0.4;
constexpr float kSideMiddle = 260 * kArtScale, kPiercingReach = 600 * kArtScale;

// A damage, dodge or heal that waits for its moment.
struct Trigger {
    ReplayEffectType type;
    BattleRole& role;
    double value;
};

// It is a child of the field, so it never outlives the cards that it refers to.
class AttackEffect : public Node {
public:
    AttackEffect(BattleField& field, BattleRole& caster, Skill skill, const ReplayAction& action)
        : field_(field), caster_(caster), skill_(std::move(skill)) {
        setZ(kEffectZ);
        // Going type by type puts damage first, then dodges, then heals, whatever their order in
        // the action; `strike` and `pass` land them in that order. An effect whose target has no
        // card on the field is dropped.
        for (const auto type : {ReplayEffectType::Damage, ReplayEffectType::Dodge, ReplayEffectType::Heal}) {
            for (const ReplayEffect& effect : action.effects) {
                BattleRole* target = effect.type == type ? field.getBattleRole(effect.target) : nullptr;
                if (target) triggers_.push_back({type, *target, static_cast<double>(effect.value)});
            }
        }
        // This hold is taken now, not when the delay ends, and is given back only after `doEffect`
        // has taken its own. With no triggers an arrow skill takes none, so `done` removes the
        // node at once.
        after(skill_.delay, [this, done = hold()] {
            doEffect();
            done();
        });
    }

private:
    // The choreography ends when every callback given out here has been called.
    Callback hold() {
        ++holds_;
        return [this] {
            if (--holds_ == 0) removeFromParent();
        };
    }

    void doEffect() {
        caster_.applyRageRule(skill_.rageRule);
        switch (skill_.choreography) {
            case Choreography::Melee: return melee();
            case Choreography::Arrow: return shootArrows();
            case Choreography::Puncture: return pierce(1);
            case Choreography::Boomerang: return pierce(2);
        }
    }

    // Damage is shared out over the hits; a heal or a dodge shows once, at the first.
    void land(const Trigger& trigger, const SkillHit& hit, bool isFirst) {
        // A damage of 900 with a share of 0.5 shows 450 at this hit.
        if (trigger.type == ReplayEffectType::Damage) {
            trigger.role.damage({trigger.value * hit.share, hit.reaction, hit.animation, !isFirst, skill_.id});
        } else if (isFirst && trigger.type == ReplayEffectType::Heal) {
            trigger.role.heal(trigger.value);
            // The animation is a child of this node, so it needs its own hold to play to its end
            // after the last hit.
            if (!hit.animation.empty()) show(hit.animation, trigger.role.position(), false).removeWhenDone(hold());
        } else if (isFirst) {
            trigger.role.runDodge();
        }
    }

    void refreshRage() {
        for (BattleRole* card : field_.allCards()) card->showRage(true);
    }

    // Own cards stand at negative y and strike upwards, enemies the reverse. The sign serves both
    // for distances along y and for turning an animation upside down in `show`.
    float forward() const { return caster_.isEnemy() ? -1 : 1; }

    Layout& show(const std::string& animation, Vec2 position, bool facesForward) {
        Layout& layout = add<Layout>(animation);
        layout.setPosition(position).setScale(1, facesForward ? forward() : 1);
        return layout;
    }

    // Each gap counts from the hit before: gaps of 0.2 and 0.3 strike at 0.2 and 0.5 seconds. The
    // hold is released as the last step, after the rage is refreshed.
    void melee() {
        if (!skill_.areaAnimation.empty()) showArea();

        std::vector<Action> steps;
        for (std::size_t index = 0; index < skill_.hits.size(); ++index) {
            steps.push_back(act::delay(skill_.hits[index].gap));
            steps.push_back(act::call([this, index] { strike(skill_.hits[index], index == 0); }));
        }
        steps.push_back(act::call([this] { refreshRage(); }));
        steps.push_back(act::call(hold()));
        run(act::sequence(std::move(steps)));
    }

    void showArea() {
        std::vector<Vec2> places;
        if (skill_.areaOnEachTarget) {
            for (const Trigger& trigger : triggers_) places.push_back(trigger.role.position());
        } else {
            // With no spread this is y = 260 * `kArtScale` for an own caster and the negative of
            // that for an enemy.
            places.push_back({0, forward() * (kSideMiddle + field_.spread())});
        }
        for (const Vec2 place : places) show(skill_.areaAnimation, place, skill_.areaTurns).removeWhenDone(hold());
    }

    void strike(const SkillHit& hit, bool isFirst) {
        constexpr int kShakeStrength = 10;
        constexpr double kShakeTime = 0.4;
        if (hit.shakes) Shake(*field_.parent(), 0, kShakeStrength, kShakeTime);
        for (const Trigger& trigger : triggers_) land(trigger, hit, isFirst);
    }

    // Sends one arrow for each trigger and uses only the skill's first hit, so `hits` must not be
    // empty. `arrive` may keep a reference to its trigger because `triggers_` does not change
    // after the constructor.
    void shootArrows() {
        constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
        for (const Trigger& trigger : triggers_) {
            const Vec2 way = trigger.role.position() - caster_.position();
            const auto arrive = [this, &trigger] {
                land(trigger, skill_.hits.front(), true);
                refreshRage();
            };
            Layout& arrow = show(skill_.projectile, caster_.position(), false);
            // Turns the angle from the x axis into a clockwise one from straight up: a way of (0,
            // 100) gives 0, (100, 0) gives 90.
            arrow.setRotation(90 - std::atan2(way.y, way.x) * kDegreesPerRadian);
            arrow.run(
                act::sequence({act::moveBy(kFlightSeconds, way), act::hide(), act::call(arrive), act::call(hold())}));
        }
    }

    // One pass flies through the other side; a second comes back. Each takes its share of the damage.
    void pierce(int passes) {
        const Vec2 start = caster_.position();
        const Vec2 end{start.x, forward() * (kPiercingReach + field_.spread())};
        // A copy, since two passes replace the share: 900 then shows as 450 on the way out and 450
        // on the way back. A single pass keeps the skill's own share.
        SkillHit hit = skill_.hits.front();
        if (passes > 1) hit.share = 1.0 / passes;

        Layout& projectile = show(skill_.projectile, start, true);
        std::vector<Action> steps{pass(projectile, start, end, hit, true)};
        // Not the first hit, so heals and dodges show on the way out only.
        if (passes > 1) steps.push_back(pass(projectile, end, start, hit, false));
        steps.insert(steps.end(), {act::hide(), act::call([this] { refreshRage(); }), act::call(hold())});
        projectile.run(act::sequence(std::move(steps)));
    }

    // Hits each card, whatever its column, as the projectile reaches its height.
    Action pass(Node& projectile, Vec2 from, Vec2 to, const SkillHit& hit, bool isFirst) {
        // One flag for each trigger, shared by all copies of the callback. Each pass has its own
        // set, so the way back can hit the same cards again.
        const auto landed = std::make_shared<std::vector<bool>>(triggers_.size());
        return act::tween(kFlightSeconds, [=, this, &projectile](float t) {
            projectile.setPosition(mix(from, to, t));
            for (std::size_t index = 0; index < triggers_.size(); ++index) {
                // Negative until the card's height is reached in the direction of flight,
                // whichever that is. Flying from -100 to 300 past a card at 200, y = 150 gives -50
                // * 400 and y = 210 gives 10 * 400. A long frame that jumps over the card still
                // lands the hit, and a card behind the start is hit on the first frame.
                const float beyond = (projectile.position().y - triggers_[index].role.position().y) * (to.y - from.y);
                if ((*landed)[index] || beyond < 0) continue;
                (*landed)[index] = true;
                land(triggers_[index], hit, isFirst);
            }
        });
    }

    BattleField& field_;
    BattleRole& caster_;
    const Skill skill_;
    std::vector<Trigger> triggers_;
    int holds_ = 0;
};

}  // namespace

Node& startAttack(BattleField& field, BattleRole& caster, const Skill& skill, const ReplayAction& action) {
    caster.attack(skill);
    return field.add<AttackEffect>(field, caster, skill, action);
}

}  // namespace vesk::battle
