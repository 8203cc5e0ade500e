/*
 * Plays campaign fights through the sandbox's endpoints and checks the replies against the
 * player's state. A fight opens with start(), whose reply carries a processId; report() sends that
 * id back to get a wave, and fightThrough() repeats this until the fight is decided. The reward is
 * then claimed by a separate request.
 */
#include "SandboxFixture.h"

namespace vesk::sandbox {
namespace {

class CampaignTest : public SandboxFixture {
protected:
    Json start(int world, int level, int difficulty = 1) {
        return get(endpoint::insertNormalWroldProcess,
                   {{"worldId", world}, {"levelId", level}, {"difficulty", difficulty}});
    }

    Json report(const Json& started) {
        return get(endpoint::updateNormalWroldProcess, {{"processId", started["processId"].text()}});
    }

    // The reply of the wave that ends the fight.
    Json fightThrough(const Json& started) {
        // Stops at a wave that is lost or at one that brings pveReward, so callers that need a win
        // must check for pveReward.
        Json wave = report(started);
        while (wave["replay"]["win"].flag() && !wave["pveReward"].present()) wave = report(started);
        return wave;
    }
};

TEST_F(CampaignTest, TheLastWaveBringsLevelAndStarsAndTheClaimPaysOnce) {
    Player& player = logIn("newcomer");
    // A copy, while player refers to the sandbox's own record and shows what later requests
    // change.
    const Player before = player;
    const Json started = start(1, 1);
    const Json last = fightThrough(started);

    EXPECT_EQ(last["msg"].integer(), 1);
    EXPECT_EQ(last["cardPlayer"]["level"].integer(), 2);
    EXPECT_EQ(last["pveReward"]["reward"].text(), "12101*1");
    EXPECT_TRUE(last["normalWorldData"].present());
    EXPECT_EQ(player.energy1, before.energy1 - 5);
    EXPECT_EQ(player.money, before.money);
    EXPECT_EQ(report(started)["msg"].integer(), 2) << "the fight is over";

    get(endpoint::getNormalWorldReward);
    get(endpoint::getNormalWorldReward);
    // Winning left the money alone, and of the two claims just one has paid.
    EXPECT_EQ(player.money, before.money + last["pveReward"]["money"].integer());
    EXPECT_EQ(player.heroes.size(), before.heroes.size() + 1);
}

TEST_F(CampaignTest, ANewPlayerClearsTheFirstWorldAndOpensTheSecond) {
    Player& player = logIn("newcomer");
    for (int level = 1; level <= 6; ++level) {
        const Json started = start(1, level);
        EXPECT_EQ(started["isFirst"].integer(), level == 6 ? 1 : 0);
        ASSERT_TRUE(fightThrough(started)["pveReward"].present()) << "lost level " << level;
        get(endpoint::getNormalWorldReward);
        if (level == 1) player.team.members[1] = player.heroes.back().id;  // as the tutorial has it
    }
    EXPECT_EQ(player.campaign.process, 2);
    EXPECT_EQ(start(2, 1)["msg"].integer(), 1);
    // Level 6 was cleared in the loop, so starting it again no longer counts as the first time.
    EXPECT_EQ(start(1, 6)["isFirst"].integer(), 0);
}

TEST_F(CampaignTest, RefusesWhatIsNotOpenOrAffordable) {
    Player& player = logIn();
    EXPECT_EQ(start(13, 1)["msg"].integer(), 2);
    EXPECT_EQ(start(12, 6)["msg"].integer(), 2);
    EXPECT_EQ(start(12, 5, 2)["msg"].integer(), 2);
    EXPECT_EQ(get(endpoint::insertHeroWroldProcess, {{"id", 30005}})["mag"].integer(), 2);
    EXPECT_EQ(get(endpoint::insertSpecialWroldProcess, {{"id", 10100}})["mag"].integer(), 2);

    // Starting another fight drops the one before it, so the older processId is no longer
    // accepted.
    const Json abandoned = start(1, 1);
    start(1, 2);
    EXPECT_EQ(report(abandoned)["msg"].integer(), 2);

    // One short of the 5 energy that this level costs.
    player.energy1 = 4;
    EXPECT_EQ(start(1, 1)["msg"].integer(), 2);
}

TEST_F(CampaignTest, EliteFightsShareOneDailyCountAndMoveTheProgressOn) {
    Player& player = logIn();
    for (const int id : {30001, 30002, 30004}) {
        ASSERT_TRUE(fightThrough(get(endpoint::insertHeroWroldProcess, {{"id", id}}))["pveReward"].present());
    }
    EXPECT_EQ(player.campaign.heroProcess, 30005);
    // 30001 was won above, yet it is refused now, because three elite fights have used up the
    // day's count. The special fight below still opens, so it does not draw on that count.
    EXPECT_EQ(get(endpoint::insertHeroWroldProcess, {{"id", 30001}})["mag"].integer(), 2);
    EXPECT_EQ(get(endpoint::insertSpecialWroldProcess, {{"id", 40001}})["id"].integer(), 40001);
}

}  // namespace
}  // namespace vesk::sandbox
