// The older skill player's work on the targets: full-screen effects, hit animations, and each kind of effect.
#include "base/Text.h"
#include "data/Cells.h"
#include "data/Tables.h"
#include "dormant/SkillPlayer.h"
#include "engine/Action.h"
#include "frame/Client.h"
#include "ui/Effects.h"

namespace vesk::dormant {
namespace {

using enum ReplayEffectType;

// Card drops pass through the same switches as the replay's own effect types; sumEffect and the
// default case of showEffect pick them out by this value.
constexpr auto kCardDrop = static_cast<ReplayEffectType>(90000);
constexpr int kHealAction = 3, kPlainHitAction = 101;

// "/" is the sign in the strips of damage digits.
std::string signedText(std::int64_t value) {
    return fmt::format("/{}", value);
}

bool isKnownStatus(std::int64_t id) {
    return tables()["roleStatuses_config"].find(id) != nullptr;
}

}  // namespace

// Call it between handAttack, which clears fullScreen_, and handBeAttack, whose hit animations
// read it. The shakes are timed from this call.
void SkillPlayer::handFullScreenAttack(float ownCardsY) {
    constexpr int kShakeStrength = 6;
    constexpr double kLongestShake = 0.1;
    skill_ = tables()["roleSkills_config"].find(skillId_);
    fullScreen_.reset();
    if (!skill_) return;

    const std::vector<std::string> parts = split_string(skill_->text("fullScreenAnimation"), "|");
    // A cell of "0|1|x" gives one effect x for the whole side, upside down when an enemy attacks;
    // "1|0|x" leaves x to playHitAnimations. Fewer than three parts, or a null cell in the third,
    // mean no effect.
    if (parts.size() >= 3 && parts[2] != kNullCell) fullScreen_ = {parts[0] == "1", parts[1] == "1", parts[2]};
    if (fullScreen_ && !fullScreen_->onEachTarget) {
        const Size window = windowSize();
        // The effect lies over the side under attack: with a window 960 high and ownCardsY at 300,
        // y is 300 for an enemy attacker and 660 for one of the player's.
        const Vec2 place{window.width / 2, attackerIsEnemy() ? ownCardsY : window.height - ownCardsY};
        Node& effect = keep(generateAnimation(fullScreen_->cell, hide), place, kWordZ);
        if (attackerIsEnemy() && fullScreen_->flips) effect.setScale(1, -kLarge);
    }

    std::vector<Action> steps;
    for (std::size_t hit = 0; hit < hits_.gaps.size(); ++hit) {
        const double gap = parseNumber(hits_.gaps[hit]).value_or(0);
        // The gaps add up, so a hit without a shake still puts in its delay. With gaps 0.3 and
        // 0.05 and a 1 for both shakes, the field shakes after 0.3 s for 0.1 s, and after 0.35 s
        // for 0.05 s.
        steps.push_back(act::delay(gap));
        if (hit >= hits_.shakes.size() || parseNumber(hits_.shakes[hit]) != 1) continue;
        steps.push_back(act::call(bound([this, time = std::min(gap, kLongestShake)] {
            // handSkillSceneClear resets field_ but leaves the layer's actions running, so a late
            // shake may find no field.
            if (field_) Shake(*field_, 0, kShakeStrength, time);
        })));
    }
    if (!steps.empty()) layer_->run(act::sequence(std::move(steps)));
}

void SkillPlayer::handBeAttack(Fighter& target, const ReplayEffect& effect, std::span<const ReplayEffect> allEffects,
                               bool jump, int move, NoticeTo noticeTo) {
    const Callback notice = effectNotice(move, noticeTo);
    if (jump) return sumEffect(target, effect, notice);
    if (skillId_ != 0) playHitAnimations(target);
    if (effect.type != Damage) return showEffect(target, effect, notice);

    // A critical mark shows nothing by itself, so the damage gives its notice too.
    DamageStyle style = DamageStyle::Plain;
    for (const ReplayEffect& other : allEffects) {
        if (other.target != target.getRoleId() || other.type != Mark || other.value != ReplayMark::kCritical) continue;
        style = DamageStyle::Critical;
        // showMark stays silent for a critical mark. A hit of 120 with such a mark thus gives the
        // driver two notices, one here and one from showDamage. A projectile expects one for each
        // target and pass, so a second would upset pierce_.counted.
        if (noticeTo == NoticeTo::Driver) notice();
    }
    showDamage(target, effect.value, style, notice);
}

void SkillPlayer::playHitAnimations(const Fighter& target) {
    const Vec2 place = target.getContent().setZ(kActiveZ + target.getDefaultZorder()).position();
    // With gaps the fighter itself spreads out the hits, in playGapTimeAttack1 or
    // playGapTimeAvoid, so the single animation is only for a skill without them.
    if (hits_.gaps.empty() && !hits_.animations.empty()) {
        const auto ended = bound([this](Node& effect) {
            hide(effect);
            hitAnimationEnded();
        });
        if (auto effect = generateAnimation(hits_.animations.front(), ended)) {
            // Counted only when an animation was made, because only its end counts down again.
            ++hitAnimations_;
            keep(std::move(effect), place, kHitZ).setScale(kHuge);
            playUnder(target, "skillEnermyActionBottom");
        }
    }
    if (fullScreen_ && fullScreen_->onEachTarget) {
        Node& effect = keep(generateAnimation(fullScreen_->cell, hide), place, kWordZ);
        if (fullScreen_->flips && !slot::isEnemy(target.getRoleId())) effect.setScale(1, -kLarge);
    }
}

// The shipped skill table has no such column.
void SkillPlayer::playUnder(const Fighter& fighter, std::string_view column) {
    if (!skill_ || !skill_->has(column)) return;
    if (auto effect = generateAnimation(skill_->text(column), &Node::removeFromParent)) {
        effects_.emplace_back(fighter.getContent().addChild(std::move(effect)).setScale(kLarge));
    }
}

// Works with effectNotice: with two animations running, a notice makes roundStart false, the first
// end leaves it false and the second makes it true. Both ends then call the driver, after
// roundStart is set, so that it can read the new value. Ends that come before any notice are only
// counted.
void SkillPlayer::hitAnimationEnded() {
    --hitAnimations_;
    if (roundStart) return;
    roundStart = hitAnimations_ == 0;
    driver_.notifyNextStep(false);
}

Callback SkillPlayer::effectNotice(int move, NoticeTo noticeTo) {
    return bound([this, move, noticeTo] {
        if (noticeTo == NoticeTo::Projectile) {
            ++pierce_.counted;
            return endPierceIfDone();
        }
        // Tested when the notice is called, not when it is made, since an animation may end after
        // the driver has gone on to another move.
        if (move != driver_.currentWave) return;
        if (hitAnimations_ > 0) roundStart = false;
        driver_.notifyNextStep(true);
    });
}

// Of the effects added up here only a card drop and an unknown status call the notice, so in a
// jump nothing may wait for one from each effect.
void SkillPlayer::sumEffect(Fighter& target, const ReplayEffect& effect, const Callback& notice) {
    if (effect.type == kCardDrop) {
        if (Label* count = driver_.rewardCardDropNumText.get()) {
            count->setText(std::to_string(parseInteger(count->text()).value_or(0) + 1));
        }
        return showEffect(target, effect, notice);
    }
    switch (effect.type) {
        case Damage:
        case ReflectedDamage:
        case PoisonDamage:
        case BurnDamage: return target.addTotalDecHp(effect.value);
        // The total counts lost hp, so a heal of 50 adds -50.
        case Heal: return target.addTotalDecHp(-effect.value);
        case Death: return target.setIsDead(true);
        case StatusGained:
            if (!isKnownStatus(effect.value)) notice();
            return;
        default: return;
    }
}

// The cases that break have shown everything, and give their notice at once.
void SkillPlayer::showEffect(Fighter& target, const ReplayEffect& effect, const Callback& notice) {
    const std::int64_t value = effect.value;
    switch (effect.type) {
        case StatusGained:
            if (!isKnownStatus(value)) break;
            target.addStatus(value);
            // Statuses, deaths and rage changes are only listed here; playAllRolesStatus plays
            // them when the action closes.
            statusGained_.push_back(&target);
            break;
        case StatusLost: target.showOrHideEffect(false, value); break;
        case Mark: return showMark(target, value, notice);
        case Immune: return showMark(target, ReplayMark::kImmune, notice);
        case Death:
            target.setIsDead(true);
            deadCards.push_back(&target);
            break;
        case Heal:
            target.playAttackAction(notice, kHealAction);
            return target.playAddHp(signedText(value), value, *layer_);
        case Dodge:
            if (!hits_.gaps.empty()) return target.playGapTimeAvoid(skillId_, notice, value, hits_);
            showWord(target, "04", notice);
            return target.playAvoid();
        case ReflectedDamage:
            target.playHp(signedText(value), DamageStyle::Burn, *layer_);
            return target.playNormalBeAttacked(effect.type, kPlainHitAction);
        case RageLost: rageLost_.push_back(&target); break;
        case RageGained: rageGained_.push_back(&target); break;
        case PoisonDamage: target.playHp(signedText(value), DamageStyle::Poison, *layer_); break;
        case BurnDamage: target.playHp(signedText(value), DamageStyle::Burn, *layer_); break;
        default:
            if (effect.type != kCardDrop) return;
            ++driver_.totalDrop;
            target.setCardDrop(true);
    }
    notice();
}

void SkillPlayer::showDamage(Fighter& target, std::int64_t value, DamageStyle style, const Callback& notice) {
    totalDamage_ += value;
    if (!hits_.gaps.empty()) {
        target.playGapTimeAttack1(skillId_, notice, value, style, hits_, *layer_);
        // The hp falls at once, while the notice waits until the fighter has played its hits.
        return target.descHp(value);
    }
    const auto action = hits_.actions.empty() ? std::nullopt : parseInteger(hits_.actions.front());
    target.playNormalBeAttacked(Damage, static_cast<int>(action.value_or(kPlainHitAction)));
    target.playHp(signedText(value), style, *layer_);
    target.descHp(value);
    notice();
}

// Immunity gives its notice when the word ends, a block when the guard animation ends, and other
// marks give none.
void SkillPlayer::showMark(const Fighter& target, std::int64_t mark, const Callback& notice) {
    if (mark == ReplayMark::kImmune) showWord(target, "06", notice);
    if (mark != ReplayMark::kBlock) return;
    showWord(target, "05");
    const auto ended = [notice](Node& guard) {
        hide(guard);
        notice();
    };
    keep(generateLayoutAnimation("dormant/beffect_9", ended), target.getContent().position(), kWordZ);
}

}  // namespace vesk::dormant
