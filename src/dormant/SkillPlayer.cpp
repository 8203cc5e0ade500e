/*
 * Plays the attack as a chain: handAttack loads the skill's row, and announce, approach, attack
 * and deliver each start the next, at once or from the end of an animation or delay. The chain
 * ends in reportAttackOver, directly or after shots or a piercing projectile have landed. The
 * closing sends the movers home and plays the statuses, deaths and rage changes that the work on
 * the targets has listed. Call skillInit first, since effects go into its layer, and then
 * skillStep, without which no projectile flies.
 */
#include "dormant/SkillPlayer.h"

#include <numbers>

#include "base/Text.h"
#include "data/Tables.h"
#include "engine/Action.h"
#include "engine/Assets.h"
#include "engine/Scheduler.h"
#include "ui/Screen.h"

namespace vesk::dormant {
namespace {

constexpr int kAliasOfFirstSkill = 3000, kRageOfAnAttack = 2;
constexpr int kBannerLevel = 2, kPortraitLevel = 3;
constexpr double kStepSeconds = 0.03, kMoveSeconds = 0.2, kShotSeconds = 0.5, kPauseSeconds = 0.5;
// The values of the skillAttackType column. Keep the order: attack compares with kPiercing to pick
// the kinds whose own effect hides itself.
enum Delivery { kInPlace, kShots, kPiercing, kBoomerang };

// A null or absent column gives an empty list, and "0.1;0.2" gives two entries. Empty gaps are
// what makes the targets play one plain hit.
std::vector<std::string> listIn(const ConfigRow& row, std::string_view column) {
    return !row.has(column) || row.isNull(column) ? std::vector<std::string>{} : split_string(row.text(column), ";");
}

// Effects are drawn pointing up.
float rotationAlong(Vec2 direction) {
    return static_cast<float>(90 - mVector{direction.x, direction.y}.getAngle() * 180 / std::numbers::pi);
}

Action hop(const Fighter& fighter, double secondsEachWay) {
    constexpr float kSwell = 0.3f;
    const float scale = fighter.getInitScale();
    return act::sequence({act::scaleTo(secondsEachWay, scale + kSwell), act::scaleTo(secondsEachWay, scale)});
}

// Starts something on each fighter, and goes on when all have called back: at once when there are none.
void forAll(const std::vector<Fighter*>& fighters, const std::function<void(Fighter&, Callback)>& start,
            Callback then) {
    if (fighters.empty()) return then();
    // The copies of this callback share one count. With three fighters it goes 3, 2, 1, 0, so each
    // must call back exactly once: a missing call stalls the action, and a second one from the
    // same fighter ends it early.
    const Callback oneEnded = [left = std::make_shared<std::size_t>(fighters.size()), then = std::move(then)] {
        if (--*left == 0) then();
    };
    // Loops over a copy, because `then` may clear the very list that was passed in, as with
    // movers_, and runs inside the loop when the fighters call back at once.
    for (Fighter* fighter : std::vector(fighters)) start(*fighter, oneEnded);
}

void setPictureIfAny(Sprite& sprite, const std::string& name) {
    if (director().assets().hasPicture(name)) sprite.setPicture(name);
}

}  // namespace

void SkillPlayer::skillInit(Node& effectLayer, Node& field) {
    // Comes first because it resets field_. It also stops the step timer, so skillStep has to
    // follow skillInit.
    handSkillSceneClear();
    layer_ = effectLayer;
    field_ = field;
    hitAnimations_ = 0;
}

void SkillPlayer::skillStep() {
    removeProjectiles();
    stop(stepTimer_);
    stepTimer_ = every(kStepSeconds, [this] {
        // An arrival may end the attack, and the driver may then start another that changes
        // projectiles_, so this loops over a copy. Finished ones are only marked during the loop
        // and dropped after it.
        for (const auto& projectile : std::vector(projectiles_)) projectile->update();
        std::erase_if(projectiles_, [](const auto& projectile) { return projectile->isRemove(); });
    });
}

// The attack

void SkillPlayer::handAttack(Fighter& attacker, int skillId, int move) {
    removeEffects();
    hitAnimations_ = 0;  // they were among the effects, and will never end
    hits_ = {};
    fullScreen_.reset();
    attacker_ = &attacker;
    totalDamage_ = 0;
    roundStart = true;
    attacker.getContent().setZ(kActiveZ + attacker.getDefaultZorder());

    skillId_ = skillId == kAliasOfFirstSkill ? 1 : skillId;
    skill_ = tables()["roleSkills_config"].find(skillId_);
    // Without a row, with skill 0 or with a dead attacker the end is still reported, so that the
    // driver can go on. hits_ is empty then, and the targets take the plain path.
    if (!skill_ || skillId_ == 0 || attacker.getIsDead()) return reportAttackOver(move);

    hits_ = {listIn(*skill_, "beAttackedTimeGap"), listIn(*skill_, "skillEnermyAction"),
             listIn(*skill_, "beAttackedActions"), listIn(*skill_, "skillHpDecType"), listIn(*skill_, "skillShake")};
    if (skill_->integer("atkType") == 0) attacker.changeAngryPoints(false, kRageOfAnAttack);
    if (skill_->integer("atkType") == 1) attacker.setAngerPoint(0);
    announce(move);
}

void SkillPlayer::announce(int move) {
    if (skill_->integer("skilllevel") == kBannerLevel) {
        Layout& banner = showWord(*attacker_, "03");
        banner.setText("skillNameText", skill_->text("name"));
        banner.setZ(kBannerZ);
    }
    if (skill_->integer("skilllevel") != kPortraitLevel) return approach(move);

    auto portrait = std::make_unique<Layout>("battle/batte_effect_nuqituoxiang");
    if (const ConfigRow* hero = tables()["roles_config"].find(attacker_->getRoleTid())) {
        setPictureIfAny(portrait->sprite("angryHeadShow"), hero->text("pic") + "_angry.png");
    }
    setPictureIfAny(portrait->sprite("skillNameText"), skill_->text("skillNamePic"));
    // Only the end of this timeline leads on to approach, whereas a banner doesn't hold up the
    // attack. The reference stays good when the portrait moves into the layer, as only its
    // ownership changes.
    portrait->onTimelineEnd(bound([this, move, &shown = *portrait](const std::string&) {
        hide(shown);
        approach(move);
    }));
    keep(std::move(portrait), windowSize().centre(), kPortraitZ);
    playSound("nuqibaoman.mp3");
}

void SkillPlayer::approach(int move) {
    constexpr double kHopSeconds = 0.15, kPoiseSeconds = 0.3;
    const int skillAction = static_cast<int>(skill_->integer("skillAction"));
    if (skillAction == 0) return attack(move);
    movers_.push_back(attacker_);
    const std::optional<Vec2> point = driver_.getAttackTarget(attacker_->getRoleId(), skillAction);
    if (!point) return attack(move);
    // The attack starts after 0.2 + 0.3 = 0.5 s. The hop runs beside this and lasts 2 x 0.15 = 0.3
    // s, so the scale is back before then.
    attacker_->getContent().run(act::sequence({act::moveTo(kMoveSeconds, *point), act::delay(kPoiseSeconds),
                                               act::call(bound([this, move] { attack(move); }))}));
    attacker_->getContent().run(hop(*attacker_, kHopSeconds));
}

void SkillPlayer::attack(int move) {
    constexpr double kDefaultDelay = 0.2;
    // May come from a delayed call, and handSkillSceneClear may have dropped the skill meanwhile.
    if (!skill_) return;
    if (!skill_->isNull("soundEffect")) playSound(skill_->text("soundEffect"));

    double delay = kPauseSeconds;
    if (!skill_->isNull("skillOwnAnimation")) {
        const std::vector<std::string> own = split_string(skill_->text("skillOwnAnimation"), "|");
        const bool isWhole = own.size() >= 3;
        // For a piercing projectile or a boomerang the own effect gets no end call and stays until
        // launch hides it.
        const EffectEnded ended = skill_->integer("skillAttackType") < kPiercing ? hide : EffectEnded{};
        // A cell of "0.4|1|x" delays the delivery by 0.4 s and flips x for an enemy; a shorter
        // cell uses the stock layout and 0.2 s. A null cell leaves the delay at 0.5 s.
        delay = isWhole ? parseNumber(own[0]).value_or(0) : kDefaultDelay;
        if (auto effect =
                isWhole ? generateAnimation(own[2], ended) : generateLayoutAnimation("dormant/12000_02", ended)) {
            effect->setScale(kLarge, isWhole && own[1] == "1" && attackerIsEnemy() ? -kLarge : kLarge);
            ownEffect_ = keep(std::move(effect), attacker_->getContent().position(), kAttackZ);
        }
    }
    playUnder(*attacker_, "skillOwnAnimationBottom");
    attacker_->getContent().run(act::sequence({act::delay(delay), act::call(bound([this, move] { deliver(move); }))}));
    attacker_->playAttackAction({}, static_cast<int>(skill_->integer("actionType")));
}

void SkillPlayer::deliver(int move) {
    if (!skill_) return;
    resetField();
    switch (skill_->integer("skillAttackType")) {
        case kShots: return shoot(move);
        case kPiercing: return launch(move, false);
        case kBoomerang: return launch(move, true);
        default: return reportAttackOver(move);
    }
}

void SkillPlayer::shoot(int move) {
    const Vec2 from = attacker_->getContent().position();
    const auto shootAt = [&](const Fighter& target, Callback arrived) {
        const Vec2 to = target.getContent().position();
        keep(makeProjectile(), from, kAttackZ)
            .setScale(kLarge)
            .setRotation(rotationAlong(to - from))
            .run(act::sequence({act::moveTo(kShotSeconds, to), act::hide(), act::call(std::move(arrived))}));
    };
    forAll(driver_.getAttackTargets(attacker_->getRoleId(), false), shootAt,
           bound([this, move] { reportAttackOver(move); }));
}

// A skill without a picture for it throws an unseen one, so that its attack still ends.
std::unique_ptr<Node> SkillPlayer::makeProjectile() const {
    std::unique_ptr<Node> effect = generateAnimation(skill_->text("shootAnimation"));
    return effect ? std::move(effect) : std::make_unique<Node>();
}

void SkillPlayer::launch(int move, bool comesBack) {
    if (ownEffect_) hide(*ownEffect_);
    const std::vector<Fighter*> targets = driver_.getAttackTargets(attacker_->getRoleId(), true);
    if (targets.empty()) return reportAttackOver(move);

    const Vec2 from = attacker_->getContent().position(), end{from.x, attacker_->getFlyThingPositionY()};
    Node& effect = layer_->addChild(makeProjectile());
    effect.setPosition(from).setRotation(rotationAlong(end - from)).setZ(kAttackZ);
    // Replaces the whole state, so counts and flags start afresh. Three targets make 3 expected
    // notices for a single flight and 6 for one that comes back.
    pierce_ = {.outward = targets,
               .back = targets,
               .expected = targets.size() * (comesBack ? 2 : 1),
               .move = move,
               .projectile = effect};
    stop(passCheck_);
    passCheck_ = onUpdate([this](double) { checkPasses(); });

    mVector direction{0, end.y - from.y};
    direction.setLength(1);
    const auto landed = [this](FlyThing& projectile, const std::any&) { land(projectile); };
    if (!comesBack) {
        addProjectile(direction, end, landed);
        return;
    }
    // Both flights move the same node. The way back is made first and paused, so that the arrival
    // of the outward flight can release it.
    const auto wayBack = addProjectile(direction.negateNew(), from, landed);
    wayBack->setPause(true);
    addProjectile(direction, end, [this, wayBack, &effect](FlyThing& outward, const std::any&) {
        outward.setIsRemove(true);
        wayBack->setPause(false);
        effect.setRotation(effect.rotation() - 180);
        // Checks while returning is still false, so that targets passed in the last outward step
        // are found in the outward list; after the switch they would never be counted.
        checkPasses();
        pierce_.returning = true;
    });
}

std::shared_ptr<FlyThing> SkillPlayer::addProjectile(mVector direction, Vec2 target, FlyThing::ArriveCall arrived) {
    constexpr double kAcceleration = 3;
    auto projectile = projectiles_.emplace_back(std::make_shared<FlyThing>());
    projectile->setFlyThing(*pierce_.projectile);
    projectile->setSpeed(direction);
    projectile->setAddSpeed(kAcceleration);
    projectile->setTargetPoint(target);
    projectile->setArriveCall(std::move(arrived));
    return projectile;
}

void SkillPlayer::checkPasses() {
    if (!pierce_.projectile) return;
    const float y = pierce_.projectile->position().y;
    // One of the player's attackers flies up on the way out and down on the way back, an enemy the
    // other way round. Comparing with >= or <= catches targets that a step jumps over: one at 400
    // is passed when y goes from 380 to 410.
    const bool fliesUp = attackerIsEnemy() == pierce_.returning;
    std::vector<Fighter*> passed;
    std::erase_if(pierce_.returning ? pierce_.back : pierce_.outward, [&](Fighter* target) {
        const float targetY = target->getContent().position().y;
        const bool isPassed = fliesUp ? y >= targetY : y <= targetY;
        if (isPassed) passed.push_back(target);
        return isPassed;
    });
    // Told only after the list is updated, since the driver's answer can reach back into pierce_
    // and even start a new attack.
    for (Fighter* target : passed) driver_.handBeAttackOnSpectial(*target);
}

void SkillPlayer::land(FlyThing& projectile) {
    checkPasses();  // the last step may have passed a target too
    stop(passCheck_);
    projectile.setIsRemove(true);
    projectile.removeNode();
    // Set after checkPasses: otherwise a last notice given inside it would report the end, and the
    // call below could report it again.
    pierce_.arrived = true;
    endPierceIfDone();
}

// Landing and the last notice can come in either order, so both call this, and the later one
// reports.
void SkillPlayer::endPierceIfDone() {
    if (pierce_.arrived && pierce_.counted == pierce_.expected) reportAttackOver(pierce_.move);
}

void SkillPlayer::reportAttackOver(int move) {
    if (move == driver_.currentWave) driver_.notifyAttackActionOver(move);
}

void SkillPlayer::zoomOnAttacker(Callback then) {
    constexpr double kSlowMotion = 0.5;
    constexpr float kZoomStep = 0.1f, kClosest = 1.5f;
    // The field fills the window at scale 1, and never uncovers an edge of it.
    const auto centreAt = [this](float scale) {
        const Size window = windowSize();
        const Vec2 wanted = window.centre() - attacker_->getContent().position() * scale;
        // With a width of 640 and scale 1.5, an attacker at x 100 asks for 320 - 150 = 170, held
        // to 0, and one at 600 asks for -580, held to -320.
        field_->setScale(scale).setPosition(std::clamp(wanted.x, window.width * (1 - scale), 0.f),
                                            std::clamp(wanted.y, window.height * (1 - scale), 0.f));
    };
    director().scheduler().setTimeScale(kSlowMotion);
    resetField();
    stop(zoomTimer_);
    zoomTimer_ = every(kStepSeconds, [this, centreAt, then] {
        centreAt(field_->scale().x + kZoomStep);
        if (field_->scale().x <= kClosest) return;
        stop(zoomTimer_);
        then();
    });
}

// The closing

void SkillPlayer::handBackToBornPosition(Callback then) {
    const auto goHome = [](const Fighter& mover, Callback arrived) {
        mover.getContent().run(hop(mover, kMoveSeconds / 2));
        mover.getContent().run(
            act::sequence({act::moveTo(kMoveSeconds, mover.getBornPosition()), act::call(std::move(arrived))}));
    };
    // movers_ keeps its entries until all are home, so that handSkillSceneJump can still put back
    // those on the way.
    forAll(movers_, goHome, bound([this, then] {
               movers_.clear();
               then();
           }));
}

// Plays statuses, then deaths, then rage, each group waiting for the whole one before; an empty
// group is passed over at once. A fighter that gained two statuses is listed, and plays, twice.
void SkillPlayer::playAllRolesStatus(Callback then) {
    if (skill_ && skill_->integer("displayTotalDamage") == 1) showTotalDamage();
    const Callback afterDeaths = bound([this, then] {
        deadCards.clear();
        showRageResults(then);
    });
    forAll(statusGained_, &Fighter::playStatus, bound([this, afterDeaths] {
               statusGained_.clear();
               forAll(deadCards, &Fighter::playDead, afterDeaths);
           }));
}

void SkillPlayer::showTotalDamage() {
    auto total = std::make_unique<Layout>("battle/war_zongshanghai");
    total->setText("total", std::to_string(totalDamage_));
    total->play("Default Timeline", [&shown = *total] { hide(shown); });
    keep(std::move(total), windowSize().centre(), 0);
}

void SkillPlayer::showRageResults(Callback then) {
    constexpr double kRageDelay = 1, kNextActionSpeed = 1.5 * kBattleSpeed;
    const auto later = [this](double seconds, Callback step) {
        layer_->run(act::sequence({act::delay(seconds), act::call(bound(std::move(step)))}));
    };
    const Callback finish = [this, then] {
        // Cleared before `then`, which may start the next action and set a new skill.
        skill_ = nullptr;
        then();
    };
    if (rageLost_.empty() && rageGained_.empty()) {
        return later(kPauseSeconds, [this, finish] {
            director().scheduler().setTimeScale(kNextActionSpeed);
            resetField();
            finish();
        });
    }
    later(kRageDelay, [this, later, finish] {
        std::vector<Fighter*> fighters = std::exchange(rageLost_, {});
        // Counted before the gainers are added. With two losers and one gainer, losersLeft reads
        // 2, 1, 0, so the first two lose a point and the third gains one. Capturing it by
        // reference works because forAll starts everyone before it returns.
        std::ptrdiff_t losersLeft = std::ssize(fighters);
        for (Fighter* gainer : std::exchange(rageGained_, {})) fighters.push_back(gainer);
        const auto changeRage = [&](Fighter& fighter, Callback shown) {
            const bool loses = losersLeft-- > 0;
            fighter.changeAngryPoints(loses, 1);
            showWord(fighter, loses ? "02" : "01", std::move(shown));
        };
        forAll(fighters, changeRage, bound([later, finish] { later(kPauseSeconds, finish); }));
    });
}

// Cutting short and clearing up

void SkillPlayer::handSkillSceneJump() {
    removeProjectiles();
    removeEffects();
    stop(zoomTimer_);
    director().scheduler().setTimeScale(1);
    resetField();
    // Actions stop first, or a running move or hop would carry the fighter off again. The list
    // stays for handBackToBornPosition to empty.
    for (const Fighter* mover : movers_) {
        mover->getContent().stopAllActions();
        mover->getContent().setPosition(mover->getBornPosition()).setScale(mover->getInitScale());
    }
}

void SkillPlayer::handSkillSceneClear() {
    removeProjectiles();
    removeEffects();
    stop(stepTimer_);
    stop(zoomTimer_);
    movers_.clear();
    statusGained_.clear();
    hits_ = {};
    skill_ = nullptr;
    field_.reset();
}

void SkillPlayer::removeEffects() {
    // Effects placed by keep are only hidden at their end, so they pile up until this runs at the
    // next attack. statusGained_ is left alone, as playAllRolesStatus empties it.
    for (Handle<Node>& effect : std::exchange(effects_, {})) effect.remove();
    rageLost_.clear();
    rageGained_.clear();
    deadCards.clear();
}

void SkillPlayer::removeProjectiles() {
    for (const auto& projectile : std::exchange(projectiles_, {})) projectile->removeNode();
    stop(passCheck_);
}

void SkillPlayer::resetField() {
    if (field_) field_->setScale(1).setPosition({});
}

Node& SkillPlayer::keep(std::unique_ptr<Node> effect, Vec2 position, int z) {
    effects_.emplace_back(*effect);
    return layer_->addChild(std::move(effect)).setPosition(position).setZ(z);
}

Layout& SkillPlayer::showWord(const Fighter& fighter, std::string_view timeline, Callback ended) {
    auto made = std::make_unique<Layout>("dormant/war_text_01");
    Layout& word = *made;
    word.play(timeline, [&word, ended = std::move(ended)] {
        hide(word);
        if (ended) ended();
    });
    keep(std::move(made), fighter.getContent().position(), kWordZ);
    return word;
}

}  // namespace vesk::dormant
