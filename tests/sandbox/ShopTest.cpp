/*
 * Checks the sandbox's free draws, gift packs and rewards: what is due is given once, and a
 * request that comes too early or a second time is refused.
 */
#include "SandboxFixture.h"

namespace vesk::sandbox {
namespace {

using Shop = SandboxFixture;

TEST_F(Shop, ANewPlayersFirstDrawIsFreeAndANewFace) {
    Player& player = logIn("novice");
    const std::vector<Tid> fourStars = heroesOfStar(*tables(), 4);
    // Leaves out only the first four-star hero. A draw that took no notice of the heroes owned
    // could repeat one of the others, and the count below would be 2.
    for (const Tid tid : std::span(fourStars).subspan(1)) addHero(player, tid);

    const Tid drawn = get(endpoint::recruit2Free)["roles"].integer();
    EXPECT_EQ(std::ranges::count(player.heroes, drawn, &OwnedHero::tid), 1);
    EXPECT_TRUE(isRefused(endpoint::recruit2Free));
}

TEST_F(Shop, RefusesWhatIsNotDueOrAlreadyTaken) {
    logIn();
    const auto gift = [](int id) { return Query{{"rewardId", id}}; };
    EXPECT_TRUE(isRefused(endpoint::recruit3Free));
    EXPECT_TRUE(isRefused(endpoint::buyGift, {{"goodId", 1}}));
    EXPECT_TRUE(isRefused(endpoint::buyGift, {{"goodId", 8}}));
    EXPECT_TRUE(isRefused(endpoint::updateLevelRewardUrl, gift(2001)));
    EXPECT_TRUE(isRefused(endpoint::updateLevelRewardUrl, gift(2020)));
    EXPECT_TRUE(isRefused(endpoint::updateLoginRewardUrl, gift(1001)));
    EXPECT_TRUE(isRefused(endpoint::updateLoginRewardUrl, gift(1013)));
    EXPECT_TRUE(isRefused(endpoint::updateSignReward, gift(6004)));
    get(endpoint::updateSignReward, gift(6003));
    // The same reward was granted just above, so only its having been taken can refuse it now.
    EXPECT_TRUE(isRefused(endpoint::updateSignReward, gift(6003)));
}

}  // namespace
}  // namespace vesk::sandbox
