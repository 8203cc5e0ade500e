/*
 * Lists the pictures of the lineup screen. Its entries open the screen from the main menu and tap
 * through pages and pickers. One first replaces the player's data with a novice's, and the view of
 * another player opens straight over the running scene.
 */
#include "drive/Gallery.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"
#include "sandbox/World.h"
#include "screens/camp/Camp.h"

namespace vesk::gallery {
namespace {

// Opens the lineup, and taps these one after another.
auto afterTapping(std::vector<std::string> controls, int level = 0) {
    return [=](Driver& driver) {
        // Level 0 keeps the player as he is. For the novice, level 5 and a team of one member
        // leave the second position empty, which page2 then shows. The data must change before the
        // lineup is opened.
        if (level > 0) {
            const Json team = Json::object({{"members", Json::arrayOf(std::array{1})}});
            setGlobalData(Json::object({{"cardPlayer", Json::object({{"level", level}})}, {"team", team}}));
        }
        driver.tap("mainzhenrongbg");
        driver.wait(0.5);
        tapInTurn(driver, controls, 0.5);
    };
}

void showOtherPlayer(Driver& driver) {
    showPlayerLineup(runningScene(), sandbox::botId(20));
    driver.wait(0.5);
}

}  // namespace

Entries Lineup() {
    constexpr int kNoviceLevel = 5;
    return {
        {"lineup_leader", afterTapping({})},
        {"lineup_auto_equip", afterTapping({"page5", "autoEquipBtn"})},
        {"lineup_empty_position", afterTapping({"page2"}, kNoviceLevel)},
        {"lineup_buddies", afterTapping({"page6", "page7"})},
        {"lineup_formation", afterTapping({"campBtn"})},
        {"lineup_pick_equipment", afterTapping({"page6", "weaponBtn"})},
        {"lineup_pick_treasure", afterTapping({"page6", "bookBtn"})},
        {"lineup_pick_buddy", afterTapping({"page6", "page7", "buddy3"})},
        {"lineup_other_player", showOtherPlayer},
    };
}

}  // namespace vesk::gallery
