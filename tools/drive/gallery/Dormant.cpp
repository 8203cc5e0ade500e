/*
 * Lists pictures of the screens in the dormant namespace. Popups open over the running scene,
 * while full screens are switched to as scenes under the entry's own name, with an optional tap
 * afterwards. The soldiers screen also needs data, so its opener makes two small tables and fills
 * the global soldier list before building the scene.
 */
#include "data/Tables.h"
#include "dormant/Screens.h"
#include "dormant/Toolkit.h"
#include "drive/Gallery.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"
#include "sandbox/World.h"

namespace vesk::gallery {
namespace {

using namespace dormant;

void openSoldiers(Node& parent) {
    // Static, so the tables given to the scene outlast this call. Soldier 10006 lists statuses 1
    // to 4 twice, and each status fills a single column, such as 120 hp for status 1.
    static const auto made = Tables::fromText(
        {{"List_config", "id\tstatus\n10006\t1,2,3,4,1,2,3,4\n"},
         {"status_config",
          "id\thp\tatk\tmdef\tpdef\n1\t120\t0\t0\t0\n2\t0\t25\t0\t0\n3\t0\t0\t12\t0\n4\t0\t0\t0\t12\n"}});
    std::vector<SoliderInfo>& soldiers = global().famousSoliderInfo.soliders;
    // Added ahead of the heroes, so that 10006, the one soldier with a row in the table above,
    // leads what this call adds.
    soldiers.push_back({.tid = 10006, .level = 2});
    for (const ConfigRow& hero : tables()["roles_config"].rows()) soldiers.push_back({.tid = hero.integer("id")});
    famousSoldierSceneInit(parent, {(*made)["List_config"], (*made)["status_config"]});
}

void openViewer(Node& parent) {
    checkPlayer(parent, sandbox::botId(20));
}

Entry popupEntry(std::string name, SceneInit open) {
    return {std::move(name), [open](Driver& driver) {
                open(runningScene());
                driver.wait(1);
            }};
}

// The name is both the entry's and the scene's. An empty tapped ends the visit after the first two
// seconds.
Entry sceneEntry(std::string name, SceneInit init, std::string tapped = {}) {
    return {name, [=](Driver& driver) {
                switchScene(name, init);
                driver.wait(2);
                if (tapped.empty()) return;
                // A control further down is scrolled into view first, since a tap needs it on the
                // screen.
                if (!driver.shows(tapped)) driver.scrollTo(tapped);
                driver.tap(tapped);
                driver.wait(2);
            }};
}

}  // namespace

Entries Dormant() {
    // The lambdas below copy the note, because they run after this function has returned.
    const std::string note = "镖车已经备好，随时可以上路。";
    return {
        popupEntry("dormant_login", showLogin),
        popupEntry("dormant_register", showRegister),
        popupEntry("dormant_change_password", showChangePassword),
        popupEntry("dormant_dialog", [note](Node& parent) { showDialog(parent, note); }),
        popupEntry("dormant_popup", [note](Node& parent) { popup(parent, note); }),
        popupEntry("dormant_select_count",
                   [](Node& parent) { showSelectCount(parent, tables()["arenaRewards_config"].at(1)); }),
        sceneEntry("dormant_prologue", ProglumnSceneInit),
        sceneEntry("dormant_viewer", openViewer),
        sceneEntry("dormant_viewer_buddies", openViewer, "page7"),
        sceneEntry("dormant_soldiers", openSoldiers, "showStatus"),
        sceneEntry("dormant_schools", openSoldiers, "famousSoliderBtn"),
        sceneEntry("dormant_heroes", [](Node& parent) { famousSoldierSceneInit(parent); }),
    };
}

}  // namespace vesk::gallery
