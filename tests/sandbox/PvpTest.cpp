// What one player's fights do to another, which no single client sees.
#include "SandboxFixture.h"

namespace vesk::sandbox {
namespace {

using Pvp = SandboxFixture;

TEST_F(Pvp, ARobberyMovesThePieceUnlessATruceGuardsIt) {
    constexpr Tid kPiece = 72313;
    Player& victim = logIn("victim");
    // A single piece, so that its passing to the robber leaves the victim with none.
    victim.stacks[kPiece] = 1;
    victim.gold = 20;
    get(endpoint::updateNowarByGold);

    // From here on the requests are the robber's, while `victim` still refers to the other
    // player's live state.
    Player& robber = logIn();
    const Query atVictim{{"atkId", victim.id}};
    get(endpoint::plunderQueryPlayers, {{"id", kPiece}});
    EXPECT_EQ(get(endpoint::plunderPlayer, atVictim)["msg"].integer(), 3);

    clock_.advanceSeconds(4 * kSecondsPerHour);
    EXPECT_EQ(get(endpoint::plunderQueryPlayers, {{"id", kPiece}})["players"].at(0)["id"].integer(), victim.id);
    while (get(endpoint::plunderPlayer, atVictim)["replay"].present()) continue;
    // The loop above attacks until a reply carries no replay; by then the piece must have changed
    // hands exactly once.
    EXPECT_EQ(amountOf(robber, kPiece), 1);
    EXPECT_EQ(amountOf(victim, kPiece), 0);
    EXPECT_EQ(victim.mails.back().type, 32);
    EXPECT_EQ(victim.mails.back().message, "0|0|72313");

    // The request names the same piece twice among its three.
    EXPECT_TRUE(isRefused(endpoint::updatePieces, Query::parse("tid=62310&ids=72311000&ids=72311000&ids=72313000")));
}

TEST_F(Pvp, NewcomersJoinTheLadderAtItsFootAndSwapRanks) {
    Player& first = logIn("first");
    EXPECT_EQ(get(endpoint::queryPlayers)["areanaRank"].integer(), 600);
    EXPECT_EQ(get(endpoint::queryPlayers)["areanaPlayers"].size(), 9u);
    EXPECT_EQ(get(endpoint::updatePlayerRank, {{"rank", 1}})["mag"].integer(), 2);

    // Moves the first player by hand from 600 to 17 and clears the old rank, so that the player
    // does not hold two.
    world().slot("arena").set("17", first.id).erase("600");
    logIn();
    EXPECT_EQ(get(endpoint::updatePlayerRank, {{"rank", 17}})["areanaRank"].integer(), 17);
    // The winner came from rank 18, so the loser drops there, and the mail names that rank last.
    EXPECT_EQ(first.mails.back().message, "0|0|18");
    openSession("first");
    EXPECT_EQ(get(endpoint::queryPlayers)["areanaRank"].integer(), 18);
}

}  // namespace
}  // namespace vesk::sandbox
