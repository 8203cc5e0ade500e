/*
 * Sends the client's requests for raising heroes and climbing the meridians, then reads the
 * outcome from the live Player that logIn returns. Refusals are checked against a snapshot of the
 * heroes, and the climb against the leader's tid and the silver spent.
 */
#include "SandboxFixture.h"

namespace vesk::sandbox {
namespace {

using HeroesArea = SandboxFixture;

TEST_F(HeroesArea, RefusesFodderAndMaterialsThatAreNotThePlayersToGive) {
    Player& player = logIn();
    const Id eater = addHero(player, 11002).id, thug = addHero(player, 15001).id, precious = addHero(player, 11101).id;
    // Placing the hero among the buddies puts it in use, which is what bars it as fodder below.
    const Id buddy = player.team.buddies[2] = addHero(player, 15001).id;
    const Id needsCopy = addHero(player, 11003).id;
    player.hero(needsCopy).level = 40;
    player.hero(needsCopy).rank = 4;
    // Copied after the setup, so the comparison at the end shows that no refused request used up
    // or changed a hero.
    const auto heroes = player.heroes;

    // The cases include one hero offered twice in a request, and heroes offered as their own
    // fodder or material.
    const std::pair<std::string_view, Query> cases[] = {
        {endpoint::updateLevelByCard, {{"id", eater}, {"ids", thug}, {"ids", thug}}},
        {endpoint::updateLevelByCard, {{"id", eater}, {"ids", buddy}}},
        {endpoint::updateLevelByCard, {{"id", eater}, {"ids", precious}}},
        {endpoint::updateLevelByCard, {{"id", thug}, {"ids", thug}}},
        {endpoint::updateLevelByExpPoint, {{"id", player.leader().id}}},
        {endpoint::updateRank, {{"id", eater}}},
        {endpoint::updateRank, {{"id", needsCopy}}},
        {endpoint::updateRank, {{"id", needsCopy}, {"roleId", thug}}},
        {endpoint::updateRank, {{"id", needsCopy}, {"roleId", needsCopy}}},
        {endpoint::deleteRolePieces, {{"id", 32102}}},
    };
    for (const auto& [path, query] : cases) EXPECT_TRUE(isRefused(path, query)) << path << '?' << query.text();
    EXPECT_EQ(player.heroes, heroes);
}

TEST_F(HeroesArea, TheVeteranHasClimbedTheMeridiansToTheOneThatPromotesTheLeader) {
    Player& player = logIn();
    EXPECT_EQ(get(endpoint::getTianmingData)["level"].integer(), 19);
    EXPECT_EQ(player.lineupEffects, "1100*368;1200*93;1300*41;1400*48");
    const std::int64_t silver = player.money;
    EXPECT_EQ(get(endpoint::updateTianmingData)["level"].integer(), 20);
    EXPECT_EQ(player.leader().tid, 19003);
    // The two figures are running totals: nineteen steps cost 76000 and twenty cost 82000, so this
    // step alone takes 6000.
    EXPECT_EQ(player.money, silver - (82000 - 76000));
}

TEST_F(HeroesArea, TheTwentiethMeridianPromotesTheLeader) {
    Player& player = logIn();
    // Without the saved progress the climb starts over, so the first request answers level 1.
    player.slots.erase("meridians");
    const std::int64_t silver = player.money;
    for (int step = 1; step <= 20; ++step) {
        EXPECT_EQ(player.leader().tid, 19002);
        EXPECT_EQ(get(endpoint::updateTianmingData)["level"].integer(), step);
    }
    EXPECT_EQ(player.leader().tid, 19003);
    EXPECT_EQ(player.money, silver - 82000);

    player.campaign.stars.clear();
    EXPECT_TRUE(isRefused(endpoint::updateTianmingData));
}

}  // namespace
}  // namespace vesk::sandbox
