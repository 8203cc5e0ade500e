/*
 * Checks composing, strengthening and enchanting of equipment. Each test first gives the player
 * exactly the pieces, money or stones it needs, then sends the request and compares the reply with
 * the player's own record. A last request that must be refused shows where the limit lies.
 */
#include "SandboxFixture.h"
#include "model/Items.h"
#include "sandbox/Rules.h"

namespace vesk::sandbox {
namespace {

using EquipmentTest = SandboxFixture;

TEST_F(EquipmentTest, ComposingTakesAFullSetOfPieces) {
    Player& player = logIn();
    player.stacks[54101] = 9;
    const std::int64_t before = amountOf(player, 44101);
    get(endpoint::deleteEquipmentPieces, {{"id", 54101}});
    // The first call used 5 of the 9 pieces. The 4 left are too few for another, and the refusal
    // does not take them.
    EXPECT_TRUE(isRefused(endpoint::deleteEquipmentPieces, {{"id", 54101}}));
    EXPECT_EQ(amountOf(player, 44101), before + 1);
    EXPECT_EQ(amountOf(player, 54101), 4);
}

TEST_F(EquipmentTest, AutomaticStrengtheningReportsEachGainAndStopsAtTheCap) {
    Player& player = logIn();
    // Enough money that the level cap, not the price, ends the strengthening.
    player.money = 1'000'000'000;
    const Id id = addEquipment(player, 45201).id;
    const Json data = get(endpoint::updateLevel2, {{"id", id}});
    std::int64_t gained = 0;
    for (const Json& gain : data["levels"].items()) {
        EXPECT_TRUE(gain.integer() >= 1 && gain.integer() <= 5);
        gained += gain.integer();
    }
    // The gains of 1 to 5 add up to exactly twice the player's level, so the last one does not
    // overshoot the cap.
    EXPECT_EQ(gained, 2 * player.level);
    EXPECT_EQ(player.equip(id).level, gained);
    EXPECT_TRUE(isRefused(endpoint::updateLevel1, {{"id", id}}));
}

TEST_F(EquipmentTest, AnEnchantIsPendingUntilItIsKept) {
    Player& player = logIn();
    player.stacks[ItemTid::kEnchantStone] = 10;
    player.gold = 50;
    const Id id = addEquipment(player, 45201).id;
    EXPECT_TRUE(get(endpoint::updateEnhancement10, {{"id", id}, {"type", 3}})["tempEquipmentEnhancements"].present());
    EXPECT_EQ(player.gold, 0);
    EXPECT_TRUE(player.equip(id).enchants.empty());
    // Copied before the confirmation, so that the kept enchants are compared with what was
    // offered.
    const Counters offered = player.equip(id).pendingEnchants;
    EXPECT_TRUE(get(endpoint::updateEnhancementConfirm, {{"id", id}})["cardEquipmentEnhancements"].present());
    EXPECT_EQ(player.equip(id).enchants, offered);
    EXPECT_TRUE(isRefused(endpoint::updateEnhancement, {{"id", id}, {"type", 1}}));
}

}  // namespace
}  // namespace vesk::sandbox
