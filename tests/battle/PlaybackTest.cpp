/*
 * Plays battle replays on the real battle scene and checks the numbers, cards, marks and speed
 * that the player sees. Each test builds a replay, or takes the built-in sample, and hands it to
 * start, which clears the counters and opens a new scene; the play helpers then run frames until
 * the end callback has raised ends_. Damage and healing numbers are gathered while polling, so a
 * test that reads numbers_ has to wait through playUntil or playToEnd. The last suite plays
 * simulated fights between bots and compares the cards left standing with the deaths in the
 * replay.
 */
#include "BattleScenario.h"
#include "data/Tables.h"
#include "sandbox/Fight.h"
#include "sandbox/Sandbox.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int kSword = 1001, kBoomerang = 1017, kFourCuts = 210007, kHealAll = 210010;

class Playback : public BattleScenario {
protected:
    Playback() { logIn(); }

    // The replay starts on a scene of its own.
    void start(std::optional<BattleReplay> replay) {
        // Reset before the new scene exists, so an end or number of the last fight cannot satisfy
        // a wait in this one.
        ends_ = 0;
        numbers_.clear();
        // The running count gives each fight a scene name of its own. The builder moves the replay
        // out, so it is good for one run.
        switchScene(fmt::format("fight {}", ++fights_), [&](Node& parent) {
            battleSceneInitAdv(parent, {.replay = std::move(replay), .onEnd = [this](Node&) { ++ends_; }});
        });
        frames(1);
    }

    void playUntil(const std::function<bool()>& condition) {
        waitUntil(
            [&] {
                // Noted before the condition is tested, since conditions read numbers_.
                noteNewNumbers();
                return condition();
            },
            kLongestFight);
    }
    void playToEnd() {
        playUntil([this] { return ends_ > 0; });
    }

    // Collects each floating number once: a node already noted carries the tag and is passed over
    // on later polls. The sign comes from the digit picture, and the first character of the
    // label's text is dropped in its favour.
    void noteNewNumbers() {
        constexpr int kNoted = 1;
        for (Node* node : field().children()) {
            if (node->name() != "battle/war_text/war_num" || node->tag() == kNoted) continue;
            const DigitLabel& digits = static_cast<Layout&>(node->setTag(kNoted)).digits("number");
            numbers_.push_back((digits.pictureName() == "Text_WarNumber_02" ? "+" : "-") + digits.text().substr(1));
        }
    }

    int ends_ = 0, fights_ = 0;
    std::vector<std::string> numbers_;
};

// The numbers shown are rounded shares, while the card loses the full amount. 403 over four cuts
// shows 100 four times, and 301 over two hits shows 150 twice, yet card 11 ends at 1000 - 403 +
// 100 = 697 and card 16 at 1000 - 301 = 699. The dodge adds no number, and a damage of 0 is shown
// as 1.
TEST_F(Playback, SharesDamageOverHitsButHealsOnce) {
    start(skirmish({{1, kFourCuts, {{11, Effect::Damage, 403}, {16, Effect::Dodge, 0}}},
                    {1, kBoomerang, {{16, Effect::Damage, 301}}},
                    {2, kFourCuts, {{11, Effect::Heal, 100}}},
                    {11, kSword, {{1, Effect::Damage, 0}}},
                    {16, 1006, {{2, Effect::Damage, 5000}, {2, Effect::Death, 0}}}}));
    playToEnd();

    EXPECT_THAT(numbers_, ElementsAre("-100", "-100", "-100", "-100", "-150", "-150", "+100", "-1", "-5000"));
    EXPECT_DOUBLE_EQ(card(11).curhp(), 697);
    EXPECT_DOUBLE_EQ(card(16).curhp(), 699);
    EXPECT_FALSE(card(2).isVisible());
    EXPECT_EQ(card(1).rage(), 2) << "spent on the rage skill, then gained by the attack";
    EXPECT_EQ(card(11).rage(), 4);
    EXPECT_EQ(card(11).position(), card(11).getZero());
    EXPECT_TRUE(shows("回合 1/30"));
}

// Status 20 is the burn and 30 the stun. Waiting for the text of the loss proves that the burn was
// really taken off before the marks are compared.
TEST_F(Playback, LosingOneStatusLeavesTheOthersMark) {
    start(skirmish({{1, kSword, {{11, Effect::StatusGained, 20}, {11, Effect::StatusGained, 30}}},
                    {1, kSword, {{11, Effect::StatusLost, 20}}}}));
    waitFor("失去状态:灼烧");
    playToEnd();
    EXPECT_TRUE(shows("battle/effects/fx_mark_stun"));
    EXPECT_FALSE(shows("battle/effects/fx_mark_burn"));
}

TEST_F(Playback, ASkipShowsOnlyWhatHasNotLanded) {
    BattleReplay replay = skirmish({{1, kFourCuts, {{11, Effect::Damage, 400}}},
                                    {2, kHealAll, {{1, Effect::Heal, 250}}},
                                    {2, kSword, {{16, Effect::Damage, 1200}, {16, Effect::Death, 0}}}});
    // Below full health, so that the heal of 250 has room.
    replay.cards[0].curhp = 500;
    start(replay);
    // Stops as the first cut of 100 lands. After the skip the other three arrive as one number,
    // 300, and the card still ends at 1000 - 400 = 600.
    playUntil([this] { return !numbers_.empty(); });
    tap("jumpBtn");
    numbers_.clear();
    // A second skip must change nothing: each number is expected once.
    tap("jumpBtn");
    playUntil([this] { return !numbers_.empty(); });
    // Together the two waits place the end between 1.4 and 1.6 seconds after the skipped numbers
    // appear.
    wait(1.4);
    EXPECT_EQ(ends_, 0);
    wait(0.2);

    EXPECT_EQ(ends_, 1);
    EXPECT_THAT(numbers_, UnorderedElementsAre("+250", "-1", "-300", "-1200"));
    EXPECT_DOUBLE_EQ(card(11).curhp(), 600);
    EXPECT_FALSE(card(16).isVisible());
}

TEST_F(Playback, TheSampleEndsOnceEvenIfSkippedAfterwards) {
    start(std::nullopt);
    EXPECT_EQ(field().allCards().size(), 9u);
    playToEnd();
    EXPECT_TRUE(shows("回合 5/30"));
    tap("jumpBtn");
    // Time for a second end to be reported, were the late skip to cause one.
    wait(3);
    EXPECT_EQ(ends_, 1);
    for (const battle::BattleRole* each : field().allCards()) EXPECT_EQ(each->curhp() == 0, each->isEnemy());
}

TEST_F(Playback, SpeedsOpenWithTheLevelAndEndWithTheScene) {
    start(std::nullopt);
    tap("addSpeed1Btn");
    tap("addSpeed2Btn");
    EXPECT_EQ(timeScale(), 3);
    start(std::nullopt);
    EXPECT_EQ(timeScale(), 3) << "the speed is kept from battle to battle";

    // One level short of the triple speed, so the kept speed of 3 is not carried into the next
    // battle, while double speed can still be chosen.
    global().playerInfo.setLevel(29);
    start(std::nullopt);
    EXPECT_TRUE(shows("30级开启 3 倍加速"));
    EXPECT_EQ(timeScale(), 1);
    tap("addSpeed1Btn");
    EXPECT_EQ(timeScale(), 2);

    wait(1);
    switchScene(scene::kHome);
    settle();
    EXPECT_EQ(timeScale(), 1);
}

// Reaching the end is the whole check. The two huge damages on one card would overflow a 64-bit
// sum, and the replay also names absent places, an unknown hero, skill, status and effect, and a
// negative heal.
TEST_F(Playback, UnknownPlacesHeroesSkillsAndStatusesEndWithoutHarm) {
    constexpr auto kHuge = std::numeric_limits<std::int64_t>::max();
    BattleReplay replay = skirmish({{9, kSword, {{1, Effect::Damage, 5}}},
                                    {1, 777, {{13, Effect::Damage, 5}, {11, Effect::StatusGained, 999}}},
                                    {3, kFourCuts, {{11, Effect::Damage, kHuge}, {11, Effect::Damage, kHuge}}},
                                    {2, kSword, {{2, Effect::RageGained, kHuge}, {1, Effect::Death, 0}}},
                                    {1, kBoomerang, {{16, Effect{90000}, 1}, {16, Effect::Heal, -7}}},
                                    {0, -10000, {}}});
    replay.cards.push_back({3, 424242, 10, 10, 99});
    replay.cards.push_back({25, 12101, 10, 10, 0});
    start(replay);
    playToEnd();
}

TEST_F(Playback, EverySkillAndStatusOfTheTablesPlays) {
    ReplayTurn turn;
    for (const ConfigRow& skill : tables()["roleSkills_config"].rows()) {
        // The parity of the turn so far alternates the sides, so skills are played from both
        // directions.
        const bool byEnemy = turn.size() % 2 == 1;
        turn.push_back(
            {byEnemy ? 16 : 2, static_cast<int>(skill.integer("id")), {{byEnemy ? 1 : 11, Effect::Damage, 4}}});
    }
    // Taken before the status actions join the turn, because those deal no damage and must not be
    // counted.
    const auto damageTaken = static_cast<double>(4 * turn.size());
    for (const ConfigRow& status : tables()["roleStatuses_config"].rows()) {
        turn.push_back({1, kSword, {{11, Effect::StatusGained, status.integer("id")}, {11, Effect::Immune, 0}}});
    }
    setSpeed(3);
    start(skirmish(turn));
    playToEnd();
    EXPECT_NEAR(card(1).lossShown() + card(11).lossShown(), damageTaken, 0.01);
}

// The parameter serves as both the speed and the random seed, so each speed meets its own
// repeatable series of fights.
class SimulatedFights : public Playback, public testing::WithParamInterface<int> {};

// Each is played out, or skipped at a random frame; either way the field must end as the fight did.
TEST_P(SimulatedFights, EndAsTheServerSaid) {
    constexpr int kFights = 70;
    Random random(GetParam());
    const auto anyBot = [&] {
        const auto bot = sandbox::botId(random.between(0, sandbox::kBotCount - 1));
        return sandbox::lineupSide(tables(), sandbox().world().view(bot));
    };
    setSpeed(GetParam());
    for (int n = 0; n < kFights; ++n) {
        const BattleReplay replay = sandbox::fight(tables(), random, anyBot(), anyBot());
        start(replay);
        if (n % 2 == 1) {
            // The skip may fall anywhere from the first frame to the 600th, even after the fight
            // has ended.
            frames(random.between(0, 600));
            tap("jumpBtn");
        }
        waitUntil([this] { return ends_ > 0; }, kLongestFight);

        // The expected survivors are worked out from the replay alone: every card listed at the
        // start, less each target of a death.
        std::set<CardSlotId> living, shown;
        for (const ReplayCard& each : replay.cards) living.insert(each.id);
        for (const ReplayTurn& turn : replay.turns) {
            for (const ReplayAction& action : turn) {
                for (const ReplayEffect& effect : action.effects) {
                    if (effect.type == Effect::Death) living.erase(effect.target);
                }
            }
        }
        for (const battle::BattleRole* each : field().allCards()) {
            if (each->isVisible()) shown.insert(each->id());
            // Health is kept as a fraction, so a remainder of up to 0.01 counts as dead.
            EXPECT_EQ(each->isVisible(), each->curhp() > 0.01) << "fight " << n << ", card " << each->id();
        }
        ASSERT_EQ(shown, living) << "fight " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(AtSpeed, SimulatedFights, testing::Values(1, 2, 3));

}  // namespace
}  // namespace vesk
