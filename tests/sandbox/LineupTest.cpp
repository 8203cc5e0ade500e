/*
 * Checks which changes to the team and its equipment the sandbox accepts. The refusals must leave
 * the team and the worn items as they were, and an accepted move must take a piece from one
 * position to another without leaving a second copy behind.
 */
#include "SandboxFixture.h"
#include "sandbox/Rules.h"

namespace vesk::sandbox {
namespace {

using LineupTest = SandboxFixture;

TEST_F(LineupTest, RefusesWhatTheLineupDoesNotAllow) {
    Player& player = logIn();
    const Id spare = addHero(player, 11002).id, twin = addHero(player, 12001).id;
    const Id weapon = addEquipment(player, 45201).id, fodder = addTreasure(player, 62370).id;
    const Player before = player;

    // Six places can be ordered in 720 ways, so formation 720 is the first number past the end
    // when counting from 0. The automatic request pairs a weapon for its own slot, 12, with a
    // treasure that is refused at 21: one bad piece must turn down the whole request.
    const std::pair<std::string_view, Query> requests[] = {
        {endpoint::updatePositionRole, {{"position", 0}, {"id", spare}}},
        {endpoint::updatePositionRole, {{"position", 2}, {"id", twin}}},
        {endpoint::updatePositionRole, {{"position", 2}, {"id", player.team.buddies[0]}}},
        {endpoint::updatePositionRole, {{"position", 2}, {"id", weapon}}},
        {endpoint::updateBuddy, {{"position", 5}, {"id", spare}}},
        {endpoint::updateBuddy, {{"position", 0}, {"id", player.team.members[0]}}},
        {endpoint::updateFormation, {{"formation", 720}}},
        {endpoint::updatePositionEquipment, {{"position", 5}, {"index", 11}, {"id", weapon}}},
        {endpoint::updatePositionEquipment, {{"position", 5}, {"index", 21}, {"id", fodder}}},
        {endpoint::updatePositionEquipmentAuto,
         {{"position", 5}, {"indexs", 12}, {"indexs", 21}, {"ids", weapon}, {"ids", fodder}}},
        {endpoint::getTargetData, {{"targetId", 42}}},
    };
    for (const auto& [path, query] : requests) EXPECT_TRUE(isRefused(path, query)) << path << '?' << query.text();
    EXPECT_EQ(player.team, before.team);
    EXPECT_EQ(player.worn, before.worn);
}

TEST_F(LineupTest, AWornPieceMovesOverAndFreesTheOneThatItReplaces) {
    Player& player = logIn();
    const auto weaponAt = [&](int position) {
        const auto worn = std::ranges::find_if(
            player.worn, [&](const WornItem& item) { return item.position == position && item.slot == 12; });
        return worn == player.worn.end() ? 0 : worn->id;
    };
    // Both ids are read before the request, since afterwards position 0 holds no weapon to ask
    // for.
    const Id moved = weaponAt(0), replaced = weaponAt(1);
    get(endpoint::updatePositionEquipment, {{"position", 1}, {"index", 12}, {"id", moved}});
    // The move is no exchange: the replaced weapon does not go back to position 0.
    EXPECT_EQ(weaponAt(0), 0);
    EXPECT_EQ(weaponAt(1), moved);
    EXPECT_FALSE(player.isInUse(replaced));
}

}  // namespace
}  // namespace vesk::sandbox
