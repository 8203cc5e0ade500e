/*
 * Steps through a replay, frame by frame. `update` takes steps until something has to be waited
 * for; `step_` names the next one, while `action_` and `skill_` carry the current action from
 * `nextAction` and `begin` to the later steps. Waiting comes from busy cards, a running attack
 * node or a callback from `hold`. A skip ends the stepping for good: the cards are rebuilt, each
 * shows one closing number, and `finish` follows on a timer.
 */
#include "screens/battle/BattlePlayer.h"

#include <set>

#include "base/Text.h"
#include "data/Tables.h"
#include "engine/Assets.h"
#include "screens/battle/AttackEffect.h"
#include "ui/DialogManager.h"

namespace vesk::battle {
namespace {

using enum ReplayEffectType;

constexpr double kApproachSeconds = 0.2, kReturnSeconds = 0.1;
constexpr double kSkipPauseSeconds = 0.2, kSkipOutcomeSeconds = 1.5;
constexpr int kAnnouncementZ = 3000;

// What the whole replay does to one card.
struct Fate {
    double loss = 0;  // damage less healing
    bool dies = false;
};

// Sums the replay from its start, including what has been played already; `showOutcome` takes that
// part off. Damage of 500 and 300 with a heal of 200 gives a loss of 600. Scripted actions do not
// count.
Fate fateOf(const BattleReplay& replay, CardSlotId id) {
    Fate fate;
    for (const ReplayTurn& turn : replay.turns) {
        for (const ReplayAction& action : turn) {
            for (const ReplayEffect& effect : action.effects) {
                if (effect.target != id || action.isScripted()) continue;
                if (effect.type == Damage) fate.loss += static_cast<double>(effect.value);
                if (effect.type == Heal) fate.loss -= static_cast<double>(effect.value);
                if (effect.type == Death) fate.dies = true;
            }
        }
    }
    return fate;
}

int ragePoints(std::int64_t value) {
    constexpr std::int64_t kMost = 1000;
    // Clamped before it is narrowed, so a huge value cannot wrap: 1500 becomes 1000 and -20
    // becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMost));
}

}  // namespace

BattlePlayer::BattlePlayer(BattleStage& stage, BattleReplay replay, Callback ended, FightingTalks talks)
    : stage_(stage),
      field_(stage.field()),
      replay_(std::move(replay)),
      ended_(std::move(ended)),
      fightingTalks_(std::move(talks)) {
    stage_.play = true;
    stage_.showTurn(turnNum_);
    onUpdate([this](double) { update(); });
}

void BattlePlayer::update() {
    if (stage_.jump && !skipped_) doJump();
    // An action's steps that show nothing pass in one frame; the next action waits for the next frame.
    while (!skipped_ && !isRemoved() && !isWaiting()) {
        takeStep();
        // Without this break, an action that shows nothing, or the wait for a dying card at the
        // end, would keep the loop turning within one frame.
        if (step_ == Step::NextAction) break;
    }
}

bool BattlePlayer::isWaiting() const {
    return held_ || choreography_ || std::ranges::any_of(field_.allCards(), &BattleRole::isBusy);
}

// The step moves on first, so that one which fails is not tried for ever.
void BattlePlayer::takeStep() {
    const Step step = step_;
    // The order of the enum is the order of play. Because the step moves on before its handler
    // runs, `nextAction` and `begin` can still send it back to `NextAction`.
    step_ = step == Step::Talk ? Step::NextAction : static_cast<Step>(static_cast<int>(step) + 1);
    switch (step) {
        case Step::NextAction: return nextAction();
        case Step::Begin: return begin();
        case Step::Announce: return announce();
        case Step::Attack: return attack();
        case Step::TotalDamage: return showTotalDamage();
        case Step::Statuses: return showStatuses();
        case Step::Immunity: return showImmunity();
        case Step::Talk: return talk();
    }
}

// Holds the player until the callback is called, which may be at once.
Callback BattlePlayer::hold() {
    // A flag and not a count, so only one hold may be out at a time. That works because no further
    // step is taken while it is set.
    held_ = true;
    return bound([this] { held_ = false; });
}

void BattlePlayer::finish() {
    // Removal comes first, which also stops the loop in `update`. The node lasts until the frame
    // ends, so `ended_` can still be called.
    removeFromParent();
    if (ended_) ended_();
}

// Turns count from 1, and 0 means that none has begun. With turns of two and one actions, the
// third call shows turn 2 and gives its only action, and the fourth gives null. Further calls stay
// null. The pointers lead into `replay_`, which is const, so they stay valid between steps.
const ReplayAction* BattlePlayer::pushAction() {
    if (turnNum_ == 0 || takenOfTurn_ == replay_.turns[turnNum_ - 1].size()) {
        if (std::cmp_equal(turnNum_, replay_.turns.size())) return nullptr;
        stage_.showTurn(++turnNum_);
        takenOfTurn_ = 0;
    }
    const ReplayTurn& turn = replay_.turns[turnNum_ - 1];
    return turn.empty() ? nullptr : &turn[takenOfTurn_++];
}

void BattlePlayer::nextAction() {
    // Sends everyone home before the next action; `begin` runs only once no card is busy.
    for (BattleRole* card : field_.allCards()) card->back(kReturnSeconds);
    action_ = pushAction();
    if (action_) return;

    // The last to fall is seen falling.
    step_ = Step::NextAction;
    // While a card is still falling, the step stays at `NextAction` and the next frame asks again.
    if (std::ranges::none_of(field_.allCards(), &BattleRole::isDying)) finish();
}

void BattlePlayer::playScripted() {
    // For a talk action, the actor field carries the talk id and not a place.
    if (action_->skill == ScriptedSkillId::kTalk) showDialog({*this, stage_}, action_->actor, hold());
    if (action_->skill == ScriptedSkillId::kChangeMap) {
        playMusic("music13.mp3");
        Layout& map = stage_.changeMap("ChangeMap");
        map.play("01", hold());
    }
}

void BattlePlayer::begin() {
    // A scripted action, or an actor with no card, skips all the later steps. `announce` and
    // `attack` rely on this when they use the actor without a null check.
    BattleRole* actor = action_->isScripted() ? nullptr : field_.getBattleRole(action_->actor);
    if (!actor) {
        step_ = Step::NextAction;
        return playScripted();
    }
    skill_ = Skill::from(tables()["roleSkills_config"].find(action_->skill));
    field_.bringToFront(*actor);
    // Chosen before `attack` marks the dead, so a card that this action kills can still be the one
    // faced.
    if (const auto place = field_.getBattleRoleAttackPosition(actor->id(), skill_.approach)) {
        actor->move(kApproachSeconds, *place);
    }
}

void BattlePlayer::announce() {
    const BattleRole& actor = *field_.getBattleRole(action_->actor);
    if (skill_.announcement == Announcement::Banner) {
        // The banner takes no hold, so the attack starts beneath it; the portrait below holds the
        // player until it is done.
        Layout& banner = field_.add<Layout>("battle/war_text_jineng").removeWhenDone();
        banner.setPosition(actor.position()).setZ(kAnnouncementZ);
        banner.setText("jinengttf", skill_.name);
    } else if (skill_.announcement == Announcement::Portrait) {
        Layout& portrait = field_.add<Layout>("battle/batte_effect_nuqituoxiang");
        portrait.removeWhenDone(hold()).setZ(kAnnouncementZ);
        portrait.sprite("angryHeadShow").setPicture(actor.getAngryHead());
        if (director().assets().hasPicture(skill_.namePicture)) {
            portrait.sprite("skillNameText").setPicture(skill_.namePicture);
        }
    }
}

void BattlePlayer::forEffects(ReplayEffectType type,
                              const std::function<void(BattleRole&, std::int64_t)>& apply) const {
    for (const ReplayEffect& effect : action_->effects) {
        if (effect.type != type) continue;
        if (BattleRole* target = field_.getBattleRole(effect.target)) apply(*target, effect.value);
    }
}

// Deaths, marks and rage are set on the cards before the choreography starts, so each hit lands on
// a card that already has them.
void BattlePlayer::attack() {
    forEffects(Death, [](BattleRole& target, std::int64_t) { target.dead = true; });
    forEffects(Mark, [](BattleRole& target, std::int64_t mark) {
        if (mark == ReplayMark::kBlock) target.block = true;
        if (mark == ReplayMark::kCritical) target.criticle = true;
    });
    forEffects(RageGained, [](BattleRole& target, std::int64_t points) { target.rageUp(ragePoints(points)); });
    forEffects(RageLost, [](BattleRole& target, std::int64_t points) { target.rageDown(ragePoints(points)); });
    choreography_ = startAttack(field_, *field_.getBattleRole(action_->actor), skill_, *action_);
}

void BattlePlayer::showTotalDamage() {
    // Cleared for every card before the early return, so it happens whether or not the skill shows
    // a total.
    for (BattleRole* card : field_.allCards()) card->criticle = false;
    if (!skill_.showsTotalDamage) return;
    double total = 0;
    // Added up from the action's effects, not from the numbers shown at each hit: 300 on each of
    // three cards gives 900.
    forEffects(Damage, [&total](BattleRole&, std::int64_t value) { total += static_cast<double>(value); });
    stage_.showTotalDamage(numberText(total), hold());
}

void BattlePlayer::showStatuses() {
    forEffects(StatusGained, &BattleRole::statusOn);
    forEffects(StatusLost, &BattleRole::statusOff);
    for (BattleRole* card : field_.allCards()) card->statusShow();
}

void BattlePlayer::showImmunity() {
    // A card with several immune effects in one action shows the sign once.
    std::set<BattleRole*> shown;
    forEffects(Immune, [&shown](BattleRole& target, std::int64_t) {
        if (shown.insert(&target).second) target.showImmunity();
    });
}

void BattlePlayer::talk() {
    // Counts from 1, and only actions that had an actor, since the others never reach this step.
    const auto found = fightingTalks_.find(++actionCount_);
    if (found != fightingTalks_.end()) showDialog({*this, stage_}, found->second, hold());
}

void BattlePlayer::doJump() {
    stage_.jump = stage_.play = false;
    skipped_ = true;
    field_.rebuildLivingCards();
    after(kSkipPauseSeconds, [this] { showOutcome(); });
    after(kSkipPauseSeconds + kSkipOutcomeSeconds, [this] { finish(); });
}

// One number on each card, for all that it has not shown yet.
void BattlePlayer::showOutcome() {
    constexpr double kLeastHeal = 1;
    for (BattleRole* card : field_.allCards()) {
        const Fate fate = fateOf(replay_, card->id());
        // A fate of 800 with 500 shown leaves 300 as damage; a fate of 200 with 500 shown gives a
        // heal of 300.
        const double loss = fate.loss - card->lossShown();
        card->dead = fate.dies;
        // Shared-out hits can leave a fraction below zero, which is too little to show as a heal.
        // Such a card, and a dying one with nothing left to lose, takes a damage of 0.
        if (loss <= -kLeastHeal && !fate.dies) {
            card->heal(-loss);
        } else {
            card->damage({.value = std::max(loss, 0.0)});
        }
    }
}

}  // namespace vesk::battle
