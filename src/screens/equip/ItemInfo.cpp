// The detail popup of items and pieces.
#include "data/Cells.h"
#include "screens/equip/Equipment.h"
#include "ui/DetailPopup.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"

namespace vesk {
namespace {

// Opens a popup with the name, colour, description and icon of an item or piece, or the reward
// panel for a gift pack. The template or the stack in the bag is first turned into a plain set of
// details, and the popup draws only from that set. If nothing is found for the given ids, no popup
// opens.
constexpr int kBackdropPriority = -400;
constexpr Tid kFirstGiftPack = 91000;

struct Details {
    std::string name;
    Color color;
    std::string desc;
    Tid icon = 0;
    // Set only for a stack in the bag. Without it the popup hides the whole count area, so a
    // template does not show a quantity of 0.
    std::optional<int> count = {};
};

Details detailsOf(const CardItem& item) {
    return {item.getName(), item.getNameColor(), item.getDesc(), item.getTid()};
}

std::optional<Details> findDetails(Tid tid, InstanceId id) {
    // A given id decides alone: `tid` is then ignored, and a stack that is no longer there gives
    // no details.
    if (id != kNoId) {
        const std::optional<CardItem> stack = global().cardItemsInfo.getItemById(id);
        if (!stack) return {};
        Details details = detailsOf(*stack);
        details.count = stack->getCount();
        return details;
    }
    if (tidRange(tid) == TidRange::Item) return detailsOf(CardItem(global(), tid));

    const ConfigRow* row = tables().findTemplate(tid);
    if (!row) return {};
    if (tidRange(tid) == TidRange::TreasurePiece) {
        const Treasure target(global(), row->integer("targetId"));
        // A treasure piece keeps its own name and text but takes colour and icon from its target.
        // Other pieces do the reverse for name and icon: the target's name, and an icon by the
        // piece's own `tid`.
        return Details{row->text("name"), target.getNameColor(), row->text("desc"), target.getTid()};
    }
    const PieceInfo piece(global(), tid);
    const Collectible target = piece.getObj();
    return Details{target.getName(), target.getNameColor(), piece.getDesc(), tid};
}

class ItemInfo : public Popup {
public:
    ItemInfo(const Details& details, Callback closed)
        : Popup("equip/ui_p7_05", kBackdropPriority), closed_(std::move(closed)) {
        setZ(kDetailPopupZ);
        label("name").setText(details.name).setColor(details.color);
        setText("desc", details.desc);
        showIcon(node("itemParent"), details.icon);
        show("countNode", details.count.has_value());
        if (details.count) setText("countText", "数量:" + std::to_string(*details.count));
        closeOnTapBeside();
    }

    void close() override {
        Popup::close();
        if (closed_) closed_();
    }

private:
    Callback closed_;
};

}  // namespace

void showItemInfo(PopupOwner owner, Tid tid, InstanceId id, Callback call) {
    // The number alone does not make a pack. An item from 91000 up whose type differs falls
    // through to the ordinary popup, and the template is looked up before the item is built.
    if (tid >= kFirstGiftPack && tables().findTemplate(tid)) {
        const CardItem pack(global(), tid);
        if (pack.getType() == ItemType::Pack) {
            showRewardPanel(owner.parent, pack.getCardItem().text("reward"), {}, pack.getName());
            return;
        }
    }
    if (const std::optional<Details> details = findDetails(tid, id)) {
        owner.parent.add<ItemInfo>(*details, owner.bind(std::move(call))).setPosition(owner.parent.toLocal({}));
    }
}

}  // namespace vesk
