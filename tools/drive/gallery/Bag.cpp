/*
 * Lists the pictures of the bag, sell and pawn screens, each a name with a function that brings
 * the game there. Most of these functions come from visit, which writes the sell type into the
 * client's global state, switches scene and taps the named controls in order. The exchange code
 * panel instead opens over whatever scene is running.
 */
#include "screens/bag/Bag.h"

#include "drive/Gallery.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"

namespace vesk::gallery {
namespace {

// Opens a scene, with what it should list, and taps some of its controls.
auto visit(std::string_view sceneName, std::string sellType, std::vector<std::string> taps = {}) {
    return [=](Driver& driver) {
        // Written before the switch so that the new scene can read it. An empty type is written
        // too, so no earlier one carries over.
        driver.client().global.sellType = sellType;
        switchScene(sceneName);
        driver.wait(0.5);
        tapInTurn(driver, taps, 0.5);
    };
}

}  // namespace

Entries Bag() {
    return {
        {"bag_items", visit(scene::kBag, "")},
        {"bag_treasures", visit(scene::kBag, sellKind::kTreasures)},
        {"bag_sell_items", visit(scene::kSell, sellKind::kItems, {"itemName"})},
        {"bag_sell_heroes", visit(scene::kSell, sellKind::kHeroes, {"objectName"})},
        {"bag_sell_by_star", visit(scene::kSell, sellKind::kHeroes, {"selectByStar", "star3btn"})},
        {"bag_pawn", visit(scene::kPawn, "", {"zhuangbei"})},
        {"bag_pawn_picker", visit(scene::kPawn, "", {"wujiang", "itemBtn1"})},
        {"bag_pawn_help", visit(scene::kPawn, "", {"shuoming"})},
        {"bag_trade_in", visit(scene::kPawn, "", {"yijiuhuanxin", "itemBtn6", "objectName", "sureBtn"})},
        {"bag_exchange_code",
         [](Driver& driver) {
             showduihuan(runningScene());
             driver.wait(0.5);
         }},
    };
}

}  // namespace vesk::gallery
