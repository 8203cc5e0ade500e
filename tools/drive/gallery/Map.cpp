/*
 * Lists the pictures of the world list, the maps and the tower. Everything is built from steps,
 * functions that take the driver and can be nested: visit opens a scene, taps and runs a last
 * step, and the other helpers prepare the state for it or use its last step to show a panel over
 * the map. The chosen world lives in the global state and must be set before the scene opens.
 */
#include "screens/map/Map.h"

#include "data/Tables.h"
#include "drive/Gallery.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"
#include "screens/map/MapPanels.h"
#include "screens/map/Poems.h"
#include "ui/EnergyDialog.h"
#include "ui/GlobalUI.h"

namespace vesk::gallery {
namespace {

using Step = std::function<void(Driver&)>;

// Opens a scene, with that world if it is the map, taps some controls, and then takes a last step.
Step visit(std::string_view sceneName, int world, std::vector<std::string> taps = {}, Step last = {}) {
    return [=](Driver& driver) {
        // Written for every scene; the world list and the tower simply pass 0.
        driver.client().global.selectWorldId = world;
        switchScene(sceneName);
        driver.wait(0.7);
        tapInTurn(driver, taps, 0.7);
        // The default is an empty std::function, and calling one throws, hence the test.
        if (last) last(driver);
    };
}

// The map of a world whose stages before `stage` are cleared and the rest not, so that it opens on that stage.
Step openingOn(int world, int stage) {
    return [=](Driver& driver) {
        std::vector<StarInfos>& stars = global().levelInfos.allStars;
        // The world's old stars go first, so no later stage stays cleared and none is listed
        // twice.
        std::erase_if(stars, [&](const StarInfos& each) { return each.world == world; });
        // For openingOn(1, 6) stages 1 to 5 get one star each and the map opens on 6. With stage 1
        // nothing is added.
        for (int cleared = 1; cleared < stage; ++cleared) stars.push_back({world, cleared, 1});
        // Builds the visit and runs it at once, after the stars are set, since the map reads them
        // as it opens.
        visit(scene::kWorldMap, world)(driver);
    };
}

// Shows something over the map of world 2, and lets it play for a while.
Step overMap(std::function<void(Node& scene)> show, double seconds = 0.7) {
    // Passed as the last step, so the panel opens after the map has had its 0.7 seconds.
    return visit(scene::kWorldMap, 2, {}, [=](Driver& driver) {
        show(runningScene());
        driver.wait(seconds);
    });
}

// Returns a reference into the loaded tables, not a copy. Row 2 matches the world that overMap
// opens.
const std::string& versesOfWorld2(std::string_view column) {
    return tables()["normalWorlds_config"].at(2).text(column);
}

void openLowestRow(Driver& driver) {
    // Rows share the button name, so the tap goes to the point of the first one found. The list
    // must already show at least one row.
    driver.tap(driver.findAll("iconBtn").front().touchPoint);
    driver.wait(0.5);
}

void showDrops(Node& scene) {
    campaign::showBonusPanel(scene, "90033*5;44101*1;90003*2");
}

}  // namespace

Entries Map() {
    using namespace scene;
    return {
        {"map_worlds", visit(kWorldList, 0)},
        {"map_elite", visit(kWorldList, 0, {"btn_1"})},
        {"map_elite_stage", visit(kWorldList, 0, {"btn_1"}, openLowestRow)},
        {"map_special", visit(kWorldList, 0, {"btn_3"})},
        {"map_money_tree", visit(kWorldList, 0, {"btn_3"}, openLowestRow)},
        {"map_money_tree_fight", visit(kWorldList, 0, {"btn_3"},
                                       [](Driver& driver) {
                                           openLowestRow(driver);
                                           driver.tap("sureBtn");
                                           // Waits for the counter and not a set time, so the
                                           // picture falls a quarter of a second into the count.
                                           driver.waitFor("1/5");
                                           driver.wait(0.25);
                                       })},
        {"map_world", visit(kWorldMap, 12)},
        {"map_world_top", openingOn(1, 6)},
        {"map_stage", visit(kWorldMap, 11, {"onReadyGame"})},
        {"map_sweep", visit(kWorldMap, 11, {"onReadyGame", "sweepBtn"})},
        {"map_chest", visit(kWorldMap, 2, {"chestBtn"})},
        {"map_drops", overMap(showDrops)},
        {"map_intro", overMap([](Node& scene) { showPoemPre(scene, versesOfWorld2("preCaption")); }, 2)},
        {"map_poem", overMap([](Node& scene) { showPoem(scene, versesOfWorld2("overCaption")); }, 4)},
        {"map_energy", overMap([](Node& scene) { showPowerOrEnergyNotEnough(true, scene); })},
        {"map_share", overMap(showSharePanel)},
        {"tower", visit(kTower, 0)},
        {"tower_sweeping", visit(kTower, 0, {"saodang", "确认"}, [](Driver& driver) { driver.wait(3); })},
        {"tower_rewards", visit(kTower, 0, {"jiangliyuran"})},
        {"tower_ranking", visit(kTower, 0, {"paihang"})},
    };
}

}  // namespace vesk::gallery
