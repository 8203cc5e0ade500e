/*
 * Plays whole battle actions through a SkillPlayer and checks what fighters, stage and driver see
 * of them. The fixture is both the game's Driver and the SkillDriver that the player reports to,
 * so an attack comes back as counted calls and a blow as notes on a Puppet. Reports carry a wave
 * number that has to match currentWave. The waits between the checks pin down order and timing as
 * well as results. The last tests take animations and projectile flight on their own.
 */
#include "dormant/SkillPlayer.h"

#include "data/Tables.h"
#include "engine/Scheduler.h"
#include "support/Scenario.h"

namespace vesk::dormant {
namespace {

using enum ReplayEffectType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// The first five are ids in the table below. kMove is no skill but the wave number that the
// fixture stores in currentWave and passes with its reports.
constexpr int kMelee = 1, kShot = 2, kPierce = 3, kBoomerang = 4, kRage = 5, kMove = 7;
// The three projectile rows differ in skillAttackType: 1, 2 and 3. Semicolons split a list inside
// a cell, so the gaps 0.1;0.2 of row 5 become the "2 hits" expected below.
constexpr const char* kSkills =
    "id\tname\tatkType\tskillAction\tactionType\tskillAttackType\tskillOwnAnimation\tfullScreenAnimation\t"
    "shootAnimation\tskillEnermyAction\tbeAttackedTimeGap\tbeAttackedActions\tskillShake\tskilllevel\tsoundEffect\t"
    "displayTotalDamage\tskillNamePic\n"
    "1\t刺\t0\t2\t1\t0\tshort\tnull\tnull\tfx_slash*xml;\tnull\t102;\tnull\t2\tskill/slash.mp3\t0\tnull\n"
    "2\t射\t2\t0\t3\t1\tnull\tnull\tfx_arrow*xml\tnull\tnull\tnull\tnull\t1\tnull\t0\tnull\n"
    "3\t穿\t2\t0\t3\t2\t0|1|null\tnull\tfx_wave*xml\tnull\tnull\tnull\tnull\t1\tnull\t0\tnull\n"
    "4\t旋\t2\t0\t3\t3\t0|1|null\tnull\tfx_wheel*xml\tnull\tnull\tnull\tnull\t1\tnull\t0\tnull\n"
    "5\t怒\t1\t0\t2\t0\t0|1|fx_aura*xml\t0|1|fx_storm*xml\tnull\tnull\t0.1;0.2\t101;102\t0;1\t3\tnull\t1\tgone.png\n";

// Notes what it is asked to do, and ends every play at once.
struct Puppet : Fighter {
    // The puppet keeps just a reference to a node under the field, so the field has to be built
    // before it.
    Puppet(Node& field, CardSlotId id, Vec2 home) : id(id), home(home), node(field.add().setPosition(home)) {}

    CardSlotId getRoleId() const override { return id; }
    std::int64_t getRoleTid() const override { return 10006; }
    Node& getContent() const override { return node; }
    int getDefaultZorder() const override { return 1; }
    Vec2 getBornPosition() const override { return home; }
    float getInitScale() const override { return 1; }
    float getFlyThingPositionY() const override { return slot::isEnemy(id) ? 100 : 400; }
    bool getIsDead() const override { return dead; }
    void setIsDead(bool isDead) override { dead = isDead; }
    // Nothing is clamped here. A puppet starts with 1, so the 0 that a test expects after a loss
    // of 4 must come from the player; this sum alone would give -3.
    void changeAngryPoints(bool lose, int points) override { rage += lose ? -points : points; }
    void setAngerPoint(int points) override { rage = points; }
    void descHp(std::int64_t value) override { hp -= value; }
    void addTotalDecHp(std::int64_t value) override { summedLoss += value; }
    void addStatus(std::int64_t status) override { note(fmt::format("gain {}", status)); }
    void showOrHideEffect(bool, std::int64_t status) override { note(fmt::format("lose {}", status)); }
    void setCardDrop(bool) override { note("drop"); }
    void playAttackAction(Callback done, int type) override { note(fmt::format("action {}", type), done); }
    void playDead(Callback done) override { note("dies", done); }
    void playStatus(Callback done) override { note("statuses", done); }
    void playGapTimeAttack1(int, Callback done, std::int64_t, DamageStyle, const HitLists& hits, Node&) override {
        note(fmt::format("{} hits", hits.gaps.size()), done);
    }
    void playGapTimeAvoid(int, Callback done, std::int64_t, const HitLists&) override { note("dodges all", done); }
    void playNormalBeAttacked(ReplayEffectType, int action) override { note(fmt::format("reels {}", action)); }
    void playHp(const std::string& text, DamageStyle style, Node&) override {
        note(fmt::format("{} style {}", text, static_cast<int>(style)));
    }
    void playAddHp(const std::string& text, std::int64_t, Node&) override { note("heals " + text); }
    void playAvoid() override { note("dodges"); }

    // The note is written before the callback runs, so whatever the callback sets off is noted
    // after it and the list reads in true order. Notes without an ending pass an empty callback,
    // which is skipped.
    void note(std::string call, const Callback& done = {}) {
        calls.push_back(std::move(call));
        if (done) done();
    }

    CardSlotId id;
    Vec2 home;
    Node& node;
    bool dead = false;
    int rage = 1;
    std::int64_t hp = 100, summedLoss = 0;
    Calls calls;
};

class OlderSkillPlayer : public testing::Test, public Driver, public SkillDriver {
protected:
    // The Driver base is built first, with kSkills put in for the skill table, and the members
    // follow, which is why stage() can already run frames. currentWave is set before the player is
    // started.
    OlderSkillPlayer() : Driver({.tables = shippedTablesOnce()->with({{"roleSkills_config", kSkills}})}) {
        currentWave = kMove;
        player.skillInit(layer, field);
        player.skillStep();
    }
    // A test that leaves an error behind fails here, so one that provokes errors has to take them
    // out with std::exchange.
    ~OlderSkillPlayer() override { EXPECT_THAT(errors(), IsEmpty()); }

    void notifyAttackActionOver(int) override { ++attacksOver; }
    void notifyNextStep(bool effectEnded) override { ++(effectEnded ? notices : lateAnimations); }
    std::vector<Fighter*> getAttackTargets(CardSlotId, bool) override { return targets; }
    std::optional<Vec2> getAttackTarget(CardSlotId, int) override { return Vec2{160, 280}; }
    // Notes a target that a projectile passes and feeds 10 damage back into the player. The ending
    // is addressed to the projectile, so the projectile test ends with no notices here.
    void handBeAttackOnSpectial(Fighter& target) override {
        passed.push_back(target.getRoleId());
        player.handBeAttack(target, {target.getRoleId(), Damage, 10}, {}, false, kMove, NoticeTo::Projectile);
    }

    Node& stage() {
        frames(2);
        return runningScene().add();
    }
    void strike(ReplayEffectType type, std::int64_t value, bool jump = false) {
        player.handBeAttack(front, {front.id, type, value}, {}, jump, kMove);
    }

    // The order of these members matters: layer, player and puppets are made under field, and
    // targets takes the addresses of two puppets.
    Node& field = stage();
    Node& layer = field.add();
    SkillPlayer& player = field.add<SkillPlayer>(*this);
    // The rear one stands where the flight ends, so that a projectile passes it in its very last step.
    Puppet hero{field, 2, {160, 100}}, front{field, 12, {160, 320}}, rear{field, 17, {160, 400}};
    std::vector<Fighter*> targets{&front, &rear};
    std::vector<CardSlotId> passed;
    int attacksOver = 0, notices = 0, lateAnimations = 0;
};

TEST_F(OlderSkillPlayer, PlaysAMeleeActionFromApproachToClosing) {
    // 3000 is no id in kSkills, yet the melee row plays: its name is shown and front reels with
    // its action 102. The id 999 in a later test ends the action instead.
    player.handAttack(hero, 3000, kMove);
    EXPECT_EQ(hero.rage, 3);
    wait(0.65);
    EXPECT_TRUE(shows("刺"));
    EXPECT_EQ(hero.node.position(), (Vec2{160, 280}));
    EXPECT_EQ(attacksOver, 0);
    wait(0.15);
    EXPECT_EQ(attacksOver, 1);

    const ReplayEffect effects[] = {{front.id, Damage, 40}, {front.id, Mark, ReplayMark::kCritical}};
    player.handBeAttack(front, effects[0], effects, false, kMove);
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(player.roundStart);
    settle();
    EXPECT_TRUE(player.roundStart);
    EXPECT_EQ(lateAnimations, 1);

    // Death is reported before the status but played last: "dies" comes after "statuses" in the
    // expected calls, so the player holds a death back until the closing.
    strike(Death, 0);
    strike(StatusGained, 10);
    strike(RageLost, 4);
    bool closed = false;
    // The closing is a chain of the way home, then the statuses, then closed. It is still running
    // after 2.2 seconds.
    player.handBackToBornPosition([&] { player.playAllRolesStatus([&] { closed = true; }); });
    wait(2.2);
    EXPECT_FALSE(closed);
    settle();
    EXPECT_TRUE(closed);
    EXPECT_THAT(front.calls, ElementsAre("reels 102", "/40 style 3", "gain 10", "statuses", "dies"));
    EXPECT_EQ(front.hp, 60);
    EXPECT_EQ(front.rage, 0);
    EXPECT_EQ(hero.node.position(), hero.home);
}

TEST_F(OlderSkillPlayer, ARageSkillWaitsForItsPortraitAndShowsItsTotal) {
    player.handAttack(front, kRage, kMove);
    EXPECT_EQ(front.rage, 0);
    wait(0.9);
    EXPECT_THAT(front.calls, IsEmpty());
    wait(0.2);
    EXPECT_EQ(attacksOver, 1);

    player.handFullScreenAttack(120);
    // The storm is the layer's second child at this point. The height passed in, 120, becomes its
    // y, and the negative scale turns it upside down.
    const Node* storm = layer.children()[1];
    EXPECT_EQ(storm->position(), (Vec2{160, 120}));
    EXPECT_LT(storm->scale().y, 0);
    player.handBeAttack(hero, {hero.id, Damage, 77}, {}, false, kMove);
    EXPECT_THAT(hero.calls, ElementsAre("2 hits"));
    player.playAllRolesStatus([] {});
    wait(0.6);
    EXPECT_EQ(textOf("total"), "77");
    EXPECT_EQ(director().scheduler().timeScale(), 1.5);
}

TEST_F(OlderSkillPlayer, ProjectilesHitEachTargetOnEveryPass) {
    // The lists are in order of contact. From y 100 a flight meets front at 320 and rear at 400.
    // The boomerang meets them again on its way back, rear first, hence 12, 17, 17, 12.
    const std::pair<int, std::vector<CardSlotId>> cases[] = {
        {kShot, {}}, {kPierce, {12, 17}}, {kBoomerang, {12, 17, 17, 12}}};
    for (const auto& [skill, hits] : cases) {
        attacksOver = 0;
        passed.clear();
        player.handAttack(hero, skill, kMove);
        wait(0.2);
        EXPECT_EQ(attacksOver, 0);
        wait(1);
        EXPECT_EQ(attacksOver, 1);
        EXPECT_EQ(passed, hits);
    }
    EXPECT_EQ(notices, 0);
    EXPECT_THAT(layer.children(), IsEmpty());
}

TEST_F(OlderSkillPlayer, EndsImpossibleActionsAndDropsStaleReports) {
    // An unknown id, id 0 and a dead attacker end their actions at once and leave rage alone, so
    // the sum stays 1 + 1 = 2.
    front.dead = true;
    player.handAttack(hero, 999, kMove);
    player.handAttack(hero, 0, kMove);
    player.handAttack(front, kMelee, kMove);
    EXPECT_EQ(attacksOver, 3);
    EXPECT_EQ(hero.rage + front.rage, 2);

    targets.clear();
    player.handAttack(hero, kPierce, kMove);
    frames(2);
    EXPECT_EQ(attacksOver, 4);

    // The wave is now 8 while both reports still say 7, so they are dropped and neither counter
    // moves, though poison would otherwise bring a notice.
    ++currentWave;
    player.handAttack(hero, 999, kMove);
    strike(PoisonDamage, 5);
    EXPECT_EQ(attacksOver, 4);
    EXPECT_EQ(notices, 0);
}

TEST_F(OlderSkillPlayer, ShowsEachKindOfEffect) {
    // The columns are type, value, expected calls and expected notices. A lone critical mark,
    // reflected damage and type 1000 bring no notice. Status 999 is not noted as gained, unlike
    // status 10 in the melee test, but still brings one.
    const std::tuple<ReplayEffectType, int, Calls, int> cases[] = {{StatusGained, 999, {}, 1},
                                                                   {StatusLost, 10, {"lose 10"}, 1},
                                                                   {Mark, ReplayMark::kBlock, {}, 1},
                                                                   {Mark, ReplayMark::kCritical, {}, 0},
                                                                   {Immune, 0, {}, 1},
                                                                   {Heal, 8, {"action 3", "heals /8"}, 1},
                                                                   {Dodge, 0, {"dodges"}, 1},
                                                                   {ReflectedDamage, 8, {"/8 style 1", "reels 101"}, 0},
                                                                   {PoisonDamage, 8, {"/8 style 2"}, 1},
                                                                   {ReplayEffectType{90000}, 1, {"drop"}, 1},
                                                                   {ReplayEffectType{1000}, 1, {}, 0}};
    for (const auto& [type, value, calls, expectedNotices] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        strike(type, value);
        settle();
        // Taking the result with exchange also empties it, so a case can't inherit what the one
        // before it left.
        EXPECT_EQ(std::exchange(front.calls, {}), calls);
        EXPECT_EQ(std::exchange(notices, 0), expectedNotices);
    }
}

TEST_F(OlderSkillPlayer, ASkipClearsTheStageAndThenOnlySums) {
    player.handAttack(hero, kMelee, kMove);
    wait(0.1);
    // The skip comes 0.1 seconds into the action. The broken-off attack doesn't report its end, so
    // attacksOver stays 0.
    player.handSkillSceneJump();
    settle();
    EXPECT_EQ(hero.node.position(), hero.home);
    EXPECT_THAT(layer.children(), IsEmpty());
    EXPECT_EQ(attacksOver, 0);

    rewardCardDropNumText = field.add<Label>("4");
    for (ReplayEffectType type : {Damage, ReflectedDamage, BurnDamage, Heal, Death, Dodge}) strike(type, 10, true);
    strike(ReplayEffectType{90000}, 1, true);
    // Six effects of 10 leave a loss of 20, so some of them don't add to it. Death marks front
    // dead at once and leaves deadCards empty, and the seven reports together bring a single
    // notice.
    EXPECT_EQ(front.summedLoss, 20);
    EXPECT_TRUE(front.dead);
    EXPECT_THAT(player.deadCards, IsEmpty());
    EXPECT_EQ(rewardCardDropNumText->text(), "5");
    EXPECT_EQ(notices, 1);
}

TEST_F(OlderSkillPlayer, TheZoomNeverUncoversAnEdge) {
    int ends = 0;
    // Skill 0 ends at once, so no approach or projectile runs beside the zoom.
    player.handAttack(hero, 0, kMove);
    player.zoomOnAttacker([&] { ++ends; });
    wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(hero.node.worldPosition().x, 160);
    EXPECT_EQ(field.position().y, 0);
}

TEST_F(OlderSkillPlayer, AFrameSheetPlaysToItsEnd) {
    Animation holder;
    int ends = 0;
    // The part before the star names the pictures, the part after it their kind. The word null
    // gives no node, and getEffect still returns the one made before.
    const Node& effect = layer.addChild(holder.generateAnimation("count*png", [&](Node&) { ++ends; }));
    EXPECT_EQ(holder.generateAnimation("null"), nullptr);
    EXPECT_EQ(holder.getEffect(), &effect);
    wait(0.2);
    EXPECT_TRUE(showsPicture("battle/effect/count_3"));
    EXPECT_EQ(ends, 1);
    generateAnimation("missing*pvr");  // a blank, and the error that names it
    EXPECT_THAT(std::exchange(errors(), {}), ElementsAre(HasSubstr("missing_1")));
}

TEST_F(OlderSkillPlayer, TheKindOfASheetIsTheEndingOfItsPictures) {
    for (const auto& [kind, missing] : {std::pair{"png", "battle/effect/missing_1.png"},
                                        {"pvr", "battle/effect/missing_1.pvr.gz"},
                                        {"jpg", "battle/effect/missing_1.jpg"}}) {
        generateAnimation(fmt::format("missing*{}", kind));
        EXPECT_THAT(std::exchange(errors(), {}), Contains(HasSubstr(fmt::format("\"{}\"", missing)))) << kind;
    }

    int ends = 0;
    layer.addChild(generateAnimation("count*pvr", [&](Node&) { ++ends; }));
    wait(0.2);
    EXPECT_TRUE(showsPicture("battle/effect/count_3"));
    EXPECT_EQ(ends, 1);
}

TEST_F(OlderSkillPlayer, AProjectileSpeedsUpAndLandsExactly) {
    Node& dart = layer.add();
    FlyThing flight;
    int arrivals = 0;
    flight.setFlyThing(dart);
    flight.setSpeed({0, 1});
    flight.setAddSpeed(3);
    flight.setTargetPoint({0, 20});
    flight.setArgs(1);
    flight.setArriveCall([&](FlyThing&, const std::any& args) { arrivals += std::any_cast<int>(args); });
    // The heights fit a speed that grows by 3 before a move and counts 1.5 times: (1 + 3) * 1.5 =
    // 6, then 7 * 1.5 = 10.5 more makes 16.5. The next step, 15, would overshoot, so the dart is
    // put on 20. A paused update changes neither place nor speed.
    for (const auto& [paused, y] : {std::pair{false, 6.f}, {true, 6.f}, {false, 16.5f}, {false, 20.f}, {false, 20.f}}) {
        flight.setPause(paused);
        flight.update();
        EXPECT_FLOAT_EQ(dart.position().y, y);
    }
    // The arrival call runs again on an update after the landing: the last two updates each add
    // the 1 given to setArgs.
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
}  // namespace vesk::dormant
