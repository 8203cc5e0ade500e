// The older skill player. It reads no replay: a driver calls it for each stage of an action, and it reports back when
// the stage has ended. SkillPlayer.cpp has the attack and the closing, SkillEffects.cpp the targets' part.
//
// A battle adds it to its scene, calls `skillInit` and `skillStep`, plays its actions, and ends with
// `handSkillSceneClear`.
#pragma once

#include <span>

#include "dormant/Animation.h"
#include "dormant/FlyThing.h"
#include "dormant/SkillCast.h"

namespace vesk {

class ConfigRow;
class Layout;

namespace dormant {

enum class NoticeTo { Driver, Projectile };

class SkillPlayer : public Node {
public:
    explicit SkillPlayer(SkillDriver& driver) : driver_(driver) {}

    void skillInit(Node& effectLayer, Node& field);
    void skillStep();  // starts the timer that flies the projectiles

    // The stages of an action.
    void handAttack(Fighter& attacker, int skillId, int move);
    void handFullScreenAttack(float ownCardsY);
    // In a jump, effects only add up the hp changes, deaths and drops.
    void handBeAttack(Fighter& target, const ReplayEffect& effect, std::span<const ReplayEffect> allEffects, bool jump,
                      int move, NoticeTo noticeTo = NoticeTo::Driver);
    void handBackToBornPosition(Callback then);
    void playAllRolesStatus(Callback then);

    // Closes in on the attacker at half speed. No attack asks for it.
    void zoomOnAttacker(Callback then);

    void handSkillSceneJump();  // cuts the presentation short
    void handSkillSceneClear();

    std::vector<Fighter*> deadCards;  // of this action
    bool roundStart = true;           // false from a notice during hit animations until the last of them ends

private:
    // The sizes of effects, against art that is drawn for the usual factor.
    static constexpr float kLarge = 0.5f / kArtScale, kHuge = 0.7f / kArtScale;
    static constexpr int kActiveZ = 20, kAttackZ = 100, kHitZ = 200, kWordZ = 300, kBannerZ = 400, kPortraitZ = 3000;

    struct FullScreen {
        bool onEachTarget, flips;
        std::string cell;
    };
    struct Pierce {
        std::vector<Fighter*> outward, back;  // the targets that each pass has still to reach
        std::size_t counted = 0, expected = 0;
        bool returning = false, arrived = false;
        int move = 0;
        Handle<Node> projectile;
    };

    void announce(int move);
    void approach(int move);
    void attack(int move);
    void deliver(int move);
    void shoot(int move);
    void launch(int move, bool comesBack);
    std::unique_ptr<Node> makeProjectile() const;
    std::shared_ptr<FlyThing> addProjectile(mVector direction, Vec2 target, FlyThing::ArriveCall arrived);
    void checkPasses();
    void land(FlyThing& projectile);
    void endPierceIfDone();
    void reportAttackOver(int move);

    void playHitAnimations(const Fighter& target);
    void playUnder(const Fighter& fighter, std::string_view column);
    void hitAnimationEnded();
    Callback effectNotice(int move, NoticeTo noticeTo);
    void sumEffect(Fighter& target, const ReplayEffect& effect, const Callback& notice);
    void showEffect(Fighter& target, const ReplayEffect& effect, const Callback& notice);
    void showDamage(Fighter& target, std::int64_t value, DamageStyle style, const Callback& notice);
    void showMark(const Fighter& target, std::int64_t mark, const Callback& notice);
    void showTotalDamage();
    void showRageResults(Callback then);

    // These add to the effect layer, and keep the node for removal.
    Node& keep(std::unique_ptr<Node> effect, Vec2 position, int z);
    Layout& showWord(const Fighter& fighter, std::string_view timeline, Callback ended = {});
    void removeEffects();
    void removeProjectiles();
    void resetField();
    bool attackerIsEnemy() const { return slot::isEnemy(attacker_->getRoleId()); }
    static void hide(Node& effect) { effect.setVisible(false); }

    SkillDriver& driver_;
    Handle<Node> layer_, field_, ownEffect_;
    Fighter* attacker_ = nullptr;
    int skillId_ = 0;
    const ConfigRow* skill_ = nullptr;
    HitLists hits_;
    std::optional<FullScreen> fullScreen_;
    std::vector<Handle<Node>> effects_;
    std::vector<std::shared_ptr<FlyThing>> projectiles_;
    TaskId stepTimer_ = TaskId::None, passCheck_ = TaskId::None, zoomTimer_ = TaskId::None;
    Pierce pierce_;
    std::vector<Fighter*> movers_, statusGained_, rageLost_, rageGained_;
    std::int64_t totalDamage_ = 0;
    int hitAnimations_ = 0;
};

}  // namespace dormant
}  // namespace vesk
