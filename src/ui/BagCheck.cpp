/*
 * Looks through the given bags in order and stops at the first one that holds more than its
 * maximum. `bagOf()` supplies the count, the name for the question, and the scene and tab to open.
 * Confirming the dialog runs the caller's calls first and then switches scene.
 */
#include "ui/BagCheck.h"

#include "ui/Screen.h"
#include "ui/SellKinds.h"

namespace vesk {
namespace {

struct Bag {
    std::size_t used;
    std::string_view contents;
    std::string_view scene;  // where it can be emptied
    std::string_view tab;    // empty for the scene's usual one
};

std::optional<Bag> bagOf(BagType type) {
    const Global& state = global();
    switch (type) {
        case BagType::Heroes: return Bag{state.playerRolesInfo.getRoles().size(), "卡牌数量", scene::kHero};
        case BagType::Equipment: return Bag{state.equipManager().getEquipBag().size(), "装备数量", scene::kEquip};
        case BagType::EquipmentPieces:
            return Bag{state.cardEquipmentPieces.getPiecesInfo().size(), "装备碎片数量", scene::kEquip,
                       sellKind::kEquipmentPieces};
        case BagType::Items: return Bag{state.cardItemsInfo.getAllItems().size(), "包裹物品", scene::kBag};
        case BagType::Treasures:
            return Bag{state.playerTreasuresInfo.getAllTreasures().size(), "宝物", scene::kBag, sellKind::kTreasures};
        // Has no entry to offer, so the check passes over this type.
        case BagType::Fashion: break;
    }
    return std::nullopt;
}

}  // namespace

bool checkBagIsFull(PopupOwner owner, const std::vector<BagType>& types, Callback deleteCall, Callback selectCall) {
    // Only the caller's own calls are bound: the way to the bag stays open when the caller has gone.
    deleteCall = owner.bind(std::move(deleteCall));
    selectCall = owner.bind(std::move(selectCall));
    for (const BagType type : types) {
        const auto bag = bagOf(type);
        // A bag exactly at its maximum still passes: with a maximum of 50, 50 things are accepted
        // and 51 bring up the dialog.
        if (!bag || std::cmp_less_equal(bag->used, global().getBagMaxByType(type))) continue;
        showAlter(owner.parent, fmt::format("你的{}已达到上限，是否去处理?", bag->contents), [=] {
            if (deleteCall) deleteCall();
            if (selectCall && type == BagType::Treasures) selectCall();
            // Set before the switch, so that the new scene can already read which tab is wanted.
            if (!bag->tab.empty()) global().sellType = bag->tab;
            switchScene(bag->scene);
        });
        return true;
    }
    return false;
}

}  // namespace vesk
