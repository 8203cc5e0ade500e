#include <set>

#include "support/Scenario.h"

namespace vesk {
namespace {

// Every screen that signs itself up from its own file: one that the linker left out is missing.
const std::set<std::string_view> kScreens{
    scene::kTapToLogin,
    scene::kLogin,
    scene::kCreateRole,
    scene::kHome,
    scene::kSettings,
    scene::kStargazing,
    scene::kWorldList,
    scene::kWorldMap,
    scene::kTower,
    scene::kLineup,
    scene::kHero,
    scene::kHeroLevelUp,
    scene::kHeroRankUp,
    scene::kAtlas,
    scene::kMeridian,
    scene::kEquip,
    scene::kEquipStrengthen,
    scene::kEquipEnchant,
    scene::kTreasureStrengthen,
    scene::kTreasureRefine,
    scene::kBag,
    scene::kSell,
    scene::kPawn,
    scene::kPvp,
    scene::kArena,
    scene::kContest,
    scene::kGrab,
    scene::kFriends,
    scene::kMail,
    scene::kShop,
    scene::kActivities,
};

// 640 pixels across: 427, 480, 568 and 693 points high.
class EveryScreen : public AtHeight<> {};

TEST_P(EveryScreen, OpensWithoutAnError) {
    std::set<std::string_view> registered;
    for (const auto& [name, init] : registeredScenes()) registered.insert(name);
    EXPECT_EQ(registered, kScreens);

    logIn();
    client().global.selectWorldId = 1;  // what the world list leaves for the map
    for (const std::string_view name : registered) {
        open(name);
        EXPECT_EQ(currentSceneName(), name);
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, EveryScreen, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk
