/*
 * Lists the pictures of the hero screens. Most entries show one hero of the lineup: visit stores
 * his id where the strengthening and rank screens look for it, then switches scene and taps. The
 * detail panel receives the id directly, and the gained rank is shown on a buddy instead.
 */
#include "screens/hero/Hero.h"

#include "drive/Gallery.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"

namespace vesk::gallery {
namespace {

constexpr int kCompanion = 3;  // the lineup position of the hero on show

// Looked up at each call, so it follows whoever holds the position when the entry runs.
InstanceId companion() {
    return global().playerTeamInfo.getRoleAt(kCompanion).getId();
}

// Opens a scene and taps some of its controls, waiting so long after each.
auto visit(std::string_view sceneName, std::vector<std::string> taps = {}, double seconds = 0.8) {
    return [=](Driver& driver) {
        driver.client().global.checkInfo.rolespricesFlag = false;
        // Both ids are set for every scene, before the switch, so one helper serves levelling and
        // ranking alike.
        global().strengthRoleId = global().rankRoleId = companion();
        switchScene(sceneName);
        driver.wait(1);
        tapInTurn(driver, taps, seconds);
    };
}

void rankGained(Driver& driver) {
    // Takes the first buddy, not the companion that visit would select.
    global().rankRoleId = global().playerTeamInfo.getBuddyAt(0).getId();
    switchScene(scene::kHeroRankUp);
    driver.wait(0.5);
    driver.tap("rankBtn");
    driver.wait(1);
}

}  // namespace

Entries Hero() {
    // The meridians entry taps the same button nine times, a second apart, to show several steps
    // taken.
    return {
        {"hero_list", visit(scene::kHero)},
        {"hero_pieces", visit(scene::kHero, {"wuhun"})},
        {"hero_detail",
         [](Driver& driver) {
             showHeroInfo(runningScene(), 0, companion(), HeroInfoMode::Member);
             driver.wait(0.5);
         }},
        {"hero_level_up_cards", visit(scene::kHeroLevelUp, {"autoAdd_1"})},
        {"hero_feed_picker", visit(scene::kHeroLevelUp, {"autoAdd_1", "itemBtn1"})},
        {"hero_level_up_points", visit(scene::kHeroLevelUp, {"deadStrength", "autoStrength_2"}, 0.4)},
        {"hero_rank_up", visit(scene::kHeroRankUp)},
        {"hero_rank_gained", rankGained},
        {"hero_atlas", visit(scene::kAtlas)},
        {"hero_meridians", visit(scene::kMeridian, std::vector<std::string>(9, "addtianming"), 1)},
    };
}

}  // namespace vesk::gallery
