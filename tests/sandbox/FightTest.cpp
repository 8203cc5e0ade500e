/*
 * Checks the sandbox's fights through the replays that they return. A referee rebuilds hit points,
 * rage and statuses from the events alone and fails the test when an event does not fit the state
 * so far. The other tests pin who moves first, where cards stand, how a fight ends when its turns
 * run out, and that the opening stages can be won.
 */
#include "SandboxFixture.h"
#include "sandbox/Fight.h"

namespace vesk::sandbox {
namespace {

using Effect = ReplayEffectType;
using Fight = SandboxFixture;

// Follows a replay as playback does, and notes the kinds of event that it has met.
class Referee {
public:
    explicit Referee(const Tables& tables) : skills_(tables["roleSkills_config"]) {}

    // Starts each replay with fresh cards and statuses but keeps `seen`, which gathers over all
    // replays. A failed ASSERT leaves only this function, so the caller goes on to its next fight.
    void follow(const BattleReplay& replay) {
        cards_.clear();
        statuses_.clear();
        for (const ReplayCard& card : replay.cards)
            ASSERT_TRUE(slot::isValid(card.id) && cards_.emplace(card.id, card).second);
        ASSERT_LE(std::ssize(replay.turns), kMaxTurns);
        for (const ReplayTurn& turn : replay.turns) {
            ASSERT_FALSE(turn.empty());
            for (const ReplayAction& action : turn) follow(action);
        }
        const auto isLivingEnemy = [](const auto& entry) {
            return slot::isEnemy(entry.first) && entry.second.curhp > 0;
        };
        // A fight that runs out of turns with an enemy still standing counts as lost.
        EXPECT_EQ(replay.win, std::ranges::none_of(cards_, isLivingEnemy));
    }

    std::set<std::string> seen;

private:
    void follow(const ReplayAction& action) {
        ReplayCard& actor = cards_.at(action.actor);
        EXPECT_GT(actor.curhp, 0);
        // Ticks are sorted out before the lookup in skills_, and they neither add rage nor spend
        // it.
        if (action.skill == kBurnTickSkill || action.skill == kPoisonTickSkill) {
            seen.insert("tick");
        } else if (skills_.at(action.skill).integer("atkType") == 1) {
            seen.insert("rage skill");
            // A rage skill empties the bar whatever it held: from 6 rage the card drops to 0, not
            // to 2.
            EXPECT_GE(std::exchange(actor.rage, 0), 4);
        } else {
            actor.rage += 2;
        }

        for (const ReplayEffect& effect : action.effects) {
            ReplayCard& target = cards_.at(effect.target);
            switch (effect.type) {
                case Effect::Damage:
                    EXPECT_GT(target.curhp, 0);
                    target.curhp -= effect.value;
                    // The whole action is searched, so the Death may stand before or after the
                    // blow. At 250 hit points a blow of 300 leaves -50 and needs exactly one
                    // Death, while a blow of 200 needs none.
                    EXPECT_EQ(std::ranges::count(action.effects, ReplayEffect{target.id, Effect::Death, 0}),
                              target.curhp <= 0);
                    break;
                case Effect::Heal:
                    seen.insert("heal");
                    EXPECT_GT(target.curhp, 0);
                    EXPECT_LE(target.curhp += effect.value, target.maxhp);
                    break;
                // emplace fails on a pair already held, so a status must be lost before the same
                // card gains it again.
                case Effect::StatusGained: EXPECT_TRUE(statuses_.emplace(target.id, effect.value).second); break;
                case Effect::StatusLost:
                    // Noted at the loss rather than the gain, so that it stands for a status that
                    // has run its whole course.
                    seen.insert("status");
                    EXPECT_TRUE(statuses_.erase({target.id, effect.value}));
                    break;
                case Effect::Mark: seen.insert(effect.value == ReplayMark::kBlock ? "block" : "critical"); break;
                case Effect::Dodge: seen.insert("dodge"); break;
                case Effect::RageLost: target.rage -= static_cast<int>(effect.value); break;
                default: break;
            }
        }
    }

    const ConfigTable& skills_;
    std::map<CardSlotId, ReplayCard> cards_;
    std::set<std::pair<CardSlotId, std::int64_t>> statuses_;
};

TEST_F(Fight, ReplaysAreConsistentAndUseEveryKindOfEvent) {
    Referee referee(*tables());
    for (int number = 0; number + 1 < kBotCount; number += 2) {
        referee.follow(pvpFight(world(), world().view(botId(number)), world().view(botId(number + 1))).replay);
    }
    EXPECT_THAT(referee.seen,
                testing::UnorderedElementsAre("rage skill", "critical", "block", "dodge", "heal", "status", "tick"));
}

TEST_F(Fight, TheStrongerSideMovesFirstAndWins) {
    const Player& strong = world().view(botId(10));
    const Player& weak = world().view(botId(25));
    EXPECT_TRUE(pvpFight(world(), strong, weak).replay.win);

    const PvpReplay lost = pvpFight(world(), weak, strong);
    EXPECT_FALSE(lost.replay.win);
    // The stronger side opens the fight even when it is the one attacked.
    EXPECT_TRUE(slot::isEnemy(lost.replay.turns[0][0].actor));
    EXPECT_EQ(lost.force2, strong.forcePoint);
    EXPECT_EQ(lost.opponentId, strong.id);
}

TEST_F(Fight, CardsStandAsTheFormationAndTheTroopSay) {
    Player& player = logIn("ann");
    player.team.members[1] = addHero(player, 12101).id;
    player.team.formation = 480;  // (1, 4, 3, 2, 0, 5)
    const BattleReplay replay =
        fight(*tables(), world().random(), lineupSide(*tables(), player), troopSide(*tables(), 1001));
    ASSERT_EQ(replay.cards.size(), 3u);
    EXPECT_EQ(replay.findCard(1)->tid, 12101);
    EXPECT_EQ(replay.findCard(7)->tid, player.leader().tid);
    EXPECT_EQ(replay.findCard(12)->tid, 15101);
    EXPECT_EQ(troopSide(*tables(), 1002, {.ally = &player}).at(4).tid, player.leader().tid);
}

TEST_F(Fight, APassiveEnemyOnlyTakesBlowsUntilTheTurnsRunOut) {
    // Far more hit points than one hero can take off in five turns, so only the turn limit can end
    // the fight.
    const Side tree{{.entry = 2, .tid = 19911, .hp = 100'000'000, .passive = true}};
    const BattleReplay replay =
        fight(*tables(), world().random(), lineupSide(*tables(), logIn("ann")), tree, {.maxTurns = 5});
    ASSERT_EQ(replay.turns.size(), 5u);
    for (const ReplayTurn& turn : replay.turns) EXPECT_EQ(turn.size(), 1u);
    EXPECT_FALSE(replay.win);
}

// The tutorial has no way round a lost fight.
TEST_F(Fight, ANewPlayerWhoOnlyFollowsTheTutorialClearsTheFirstTwoWorlds) {
    Player& player = logIn("ann");
    for (const ConfigRow& stage : world().table("gameLevels_config").rows()) {
        const std::int64_t worldId = stage.integer("worldId");
        if (stage.integer("id") >= 20000 || worldId < 1 || worldId > 2) continue;
        if (player.level == 2) player.team.members[1] = addHero(player, 12101).id;
        // Several stages may start at level 5; the check for an empty place keeps the hero from
        // being hired again.
        if (player.level == 5 && player.team.members[2] == 0) player.team.members[2] = addHero(player, 11201).id;

        const Side own = lineupSide(*tables(), player);
        for (const std::int64_t group : parseIdList(stage.text(stage.isNull("firstTroop") ? "troop" : "firstTroop"))) {
            const Side enemy = troopSide(*tables(), world().table("gameTroopGroups_config").at(group).integer("enemy"));
            // Fights are random, so one win proves little: a fight won half the time would pass
            // all ten attempts about once in a thousand runs.
            for (int attempt = 0; attempt < 10; ++attempt) {
                ASSERT_TRUE(fight(*tables(), world().random(), own, enemy).win) << group;
            }
        }
        addExp(world(), player, player.level * stage.integer("exp"));
    }
    EXPECT_EQ(player.level, 9);
}

}  // namespace
}  // namespace vesk::sandbox
