/*
 * Lists the pictures of the equipment and treasure screens. One visit does the shared work: it
 * selects an equipment and a treasure in the global state, runs an opener and taps controls; the
 * other wraps a scene switch as such an opener. Openers that show an info panel read the selected
 * ids back from the global state, so selecting has to come first.
 */
#include "screens/equip/Equipment.h"

#include "drive/Gallery.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"
#include "screens/treasure/Treasures.h"

namespace vesk::gallery {
namespace {

using Opener = std::function<void()>;

// Opens something on the veteran's best equipment or treasure, and taps some of its controls.
auto visit(Opener open, std::vector<std::string> taps = {}) {
    return [=](Driver& driver) {
        Global& state = driver.client().global;
        state.checkInfo.equippricesFlag = false;
        // Both lists must hold at least one element, even for entries that show only one kind,
        // because front() is called on each.
        state.selectedEquipId = state.equipManager().setEquipSort().front().getId();
        state.selectedTreasuresId = state.playerTreasuresInfo.getAllTreasures().front().getId();
        open();
        driver.wait(0.6);
        for (const std::string& control : taps) {
            driver.tap(control);
            // After qianghua the picture is taken sooner, at 0.2 seconds instead of 0.6. That is
            // why the taps have their own loop here.
            driver.wait(control == "qianghua" ? 0.2 : 0.6);
        }
    };
}

// A scene name selects this overload, a lambda the one above. The deduced return type requires the
// other overload to be defined first.
auto visit(std::string_view sceneName, std::vector<std::string> taps = {}) {
    return visit([sceneName] { switchScene(sceneName); }, std::move(taps));
}

}  // namespace

Entries Equipment() {
    // Being constexpr, it can be used in the lambda below without a capture.
    constexpr Tid kPlainHelmet = 42101;
    return {
        {"equip_list", visit(scene::kEquip)},
        {"equip_pieces", visit(scene::kEquip, {"zhuangbeisuipian"})},
        {"equip_info", visit([] { showEquipInfo(runningScene(), 0, global().selectedEquipId, [](WornOption) {}); })},
        {"equip_info_template", visit([] { showEquipInfo(runningScene(), kPlainHelmet); })},
        {"equip_item_info",
         visit([] { showItemInfo(runningScene(), ItemTid::kEnchantStone, ItemTid::kEnchantStone); })},
        {"equip_strengthen", visit(scene::kEquipStrengthen, {"qianghua"})},
        {"equip_enchant", visit(scene::kEquipEnchant)},
        {"equip_enchant_result", visit(scene::kEquipEnchant, {"jinbi", "xilian1"})},
        {"equip_treasure_info", visit([] { showTreasuresInfo(runningScene(), 0, global().selectedTreasuresId); })},
        {"equip_treasure_bonds",
         [](Driver& driver) {
             // Builds the usual visit and runs it at once, then turns the wheel over the scroll
             // area to reach what lies further down.
             visit([] { showTreasuresInfo(runningScene(), 0, global().selectedTreasuresId); })(driver);
             driver.wheel(driver.find("scroll").touchPoint, -5);
             driver.wait(0.5);
         }},
        {"equip_treasure_strengthen", visit(scene::kTreasureStrengthen, {"autoAdd_1"})},
        {"equip_treasure_fodder", visit(scene::kTreasureStrengthen, {"autoAdd_1", "itemBtn5"})},
        {"equip_treasure_refine", visit(scene::kTreasureRefine)},
        {"equip_treasure_refined", visit(scene::kTreasureRefine, {"rankBtn"})},
    };
}

}  // namespace vesk::gallery
