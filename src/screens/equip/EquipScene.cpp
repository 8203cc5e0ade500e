// The equipment screen: owned equipment on one tab, equipment pieces on the other.
#include "screens/equip/Equipment.h"
#include "ui/BagPlaces.h"
#include "ui/GearRow.h"
#include "ui/PieceRows.h"
#include "ui/SellKinds.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

// Shows the player's equipment or equipment pieces in one shared list, depending on the selected
// tab. Selecting a tab fills the list and the count of used places, and the bag that is sold from
// or enlarged follows the same selection. Global fields carry the context between screens: the
// sale type on the way to and from the sell screen, and the chosen equipment with the list offset
// on the way to the growth screens.
constexpr HandleKey kCompose = replyKey("EquipScene", 1), kBuyPlaces = replyKey("EquipScene", 2);

class EquipScene : public Screen {
public:
    explicit EquipScene(bool opensOnPieces) : Screen("equip/ui_p10") {
        global().backScene.clear();  // or the growth screens would return to a lineup visited earlier
        tabs_.allows = [](int) {
            playSound(sound::kTab);
            return true;
        };
        onTap("kuochong", [this] { buyPlaces(); });
        onTap("chushou", [this] {
            // Set before the switch, and read again by EquipSceneInit() to reopen the tab that the
            // player sold from.
            global().sellType = showsPieces() ? sellKind::kEquipmentPieces : sellKind::kEquipment;
            switchScene(scene::kSell);
        });
        tabs_.select(opensOnPieces ? kPiecesTab : kEquipmentTab);
    }

private:
    enum Tab { kEquipmentTab, kPiecesTab };

    bool showsPieces() const { return tabs_.selected() == kPiecesTab; }
    BagType shownBag() const { return showsPieces() ? BagType::EquipmentPieces : BagType::Equipment; }
    TableView& list() const { return tableView("listParent"); }

    void showTab() {
        if (showsPieces()) {
            hide("nothing");
            listPieces();
            if (global().cardEquipmentPieces.getPiecesInfo().empty()) autoDialog(*this, "暂时没有装备碎片");
            // A stored offset means that the player is coming back to a place in the list, so the
            // rows appear without sliding in.
            if (!global().mapViewOffset) slideRowsIn(list());
        } else {
            listEquipment();
        }
    }

    void listEquipment() {
        std::vector<Equip> equipment = global().equipManager().setEquipSort();
        // This has to be read before the vector is moved into the list below.
        show("nothing", equipment.empty());
        showRows(list(), kGearRow, std::move(equipment),
                 [this](View& row, const Equip& equip) { fillRow(row, equip); });
        restoreOrSlideIn(list());
        showCount();
    }

    void fillRow(View& row, const Equip& equip) {
        fillGearRow(row, equip);
        // The handlers take copies, because a tap comes long after the reference passed to this
        // method has ended.
        row.onTap("iconbtn", [this, equip] { showEquipInfo(*this, equip.getTid(), equip.getId()); });
        // At player level 30 the button works up to equipment level 59 and is disabled from 60 on.
        row.onTap("qianghua", [this, id = equip.getId()] { grow(id, scene::kEquipStrengthen); })
            .setEnabled(equip.getLevel() < kEquipLevelsPerPlayerLevel * global().playerInfo.getLevel());
        row.onTap("xilian", [this, id = equip.getId()] { grow(id, scene::kEquipEnchant); })
            .setText("附魔")
            .setEnabled(equip.isCanRefine());
    }

    // The growth screen's init function reads the id, so it is set before the switch. The offset
    // is taken while this list still exists.
    void grow(InstanceId id, std::string_view growthScene) {
        global().selectedEquipId = id;
        global().mapViewOffset = list().offset();
        switchScene(growthScene);
    }

    // Also called after a piece has been composed, then with the place kept. That call bypasses
    // showTab(), so it brings neither the slide nor the message about an empty list.
    void listPieces(RowOptions options = {}) {
        showPieceRows(*this, list(), global().cardEquipmentPieces,
                      {.bag = BagType::Equipment,
                       .path = endpoint::deleteEquipmentPieces,
                       .key = kCompose,
                       .talentCaption = "品级: ",
                       .composed = [this] { listPieces({.keepPlace = true}); }},
                      std::move(options));
        showCount();
    }

    // Worn equipment takes no place in the bag.
    void showCount() {
        // The number used and the bag type both follow the selected tab and must change together,
        // or one bag's contents would be counted against the other's places.
        const std::size_t used = showsPieces() ? global().cardEquipmentPieces.getPiecesInfo().size()
                                               : global().equipManager().getEquipBag().size();
        setText("bagCount", global().rolesManager().getBagCount(used, shownBag()));
    }

    void buyPlaces() {
        offerBagPlaces(*this, {.bag = shownBag(),
                               .key = kBuyPlaces,
                               .question = showsPieces() ? "购买5个装备碎片携带上限，需要花费{}金币"
                                                         : "购买5个装备携带上限，需要花费{}金币",
                               .success = "成功购买5个包裹上限",
                               .bought = [this] { showCount(); }});
    }

    // The names stand in the order of the Tab values: "zhuangbei" is 0 and "zhuangbeisuipian" is
    // 1.
    TabStrip tabs_{*this, {"zhuangbei", "zhuangbeisuipian"}, [this](int) { showTab(); }};
};

}  // namespace

void EquipSceneInit(Node& parent) {
    // Back from selling pieces, or while pieces wait to be composed.
    const bool soldPieces = std::exchange(global().sellType, {}) == sellKind::kEquipmentPieces;
    parent.add<EquipScene>(soldPieces || global().checkInfo.equippricesFlag);
}

const SceneEntry entry{scene::kEquip, EquipSceneInit};

}  // namespace vesk
