// Turns spare objects of one kind, which `sellType` names, into silver.
#include "screens/bag/Bag.h"
#include "screens/bag/ItemRow.h"
#include "ui/Bars.h"
#include "ui/ObjectRow.h"
#include "ui/RowList.h"

namespace vesk {
namespace {

constexpr HandleKey kSell = replyKey("SellScene", 1);
constexpr int kStarChoices = 4;

// One row. A stack is always sold whole.
struct Ware {
    InstanceId id;
    int star;
    std::int64_t worth;
    std::function<void(View& row)> show;
};

// The row shows the price of one, while the total counts them all: 5 pieces at 200 show 200 and
// are worth 1000. `entry` is copied into the closure, so the row can still be drawn after the
// player's lists change.
Ware wareOf(ObjectRow entry, InstanceId id, std::int64_t price, std::int64_t count = 1) {
    entry.price = price;
    return {id, entry.object.getStar(), price * count, [entry](View& row) { showObjectRow(row, entry, false); }};
}

template <class Object>
std::vector<Ware> waresOf(const std::vector<Object>& objects, std::string_view talentCaption) {
    std::vector<Ware> wares;
    wares.reserve(objects.size());
    for (const Object& object : objects) {
        wares.push_back(wareOf({object, talentCaption}, object.getId(), object.getSellMoney()));
    }
    return wares;
}

std::vector<Ware> heroWares() {
    return waresOf(global().rolesManager().getCanSell(), "资质: ");
}
std::vector<Ware> equipmentWares() {
    return waresOf(global().equipManager().getCanSell(), "品级:");
}
std::vector<Ware> treasureWares() {
    return waresOf(global().playerTreasuresInfo.getCanSell(), "品级: ");
}

std::vector<Ware> pieceWares() {
    std::vector<Ware> wares;
    for (const PieceInfo& piece : global().cardEquipmentPieces.getPiecesInfo()) {
        // A piece is shown as the equipment it belongs to, which also supplies the star. The id,
        // price and amount stay those of the piece.
        const Equip composed(global(), piece.getObj().getTid());
        wares.push_back(wareOf({composed, "品级: "}, piece.getId(), piece.getSellMoney(), piece.getAmount()));
    }
    return wares;
}

std::vector<Ware> itemWares() {
    std::vector<Ware> wares;
    for (const CardItem& item : global().cardItemsInfo.getCanSell()) {
        // Built without `wareOf` because items use the bag's row, which has no price of its own;
        // the closure writes it in afterwards.
        wares.push_back({item.getId(), item.getStar(), item.getSellMoney() * item.getCount(), [item](View& row) {
                             bag::showItemRow(row, item, item.getCount());
                             row.setText("price", std::to_string(item.getSellMoney()));
                         }});
    }
    return wares;
}

// Everything that differs between the kinds sits here, so `SellScene` itself has no branches by
// kind. `wares` is called again after each sale.
struct Kind {
    std::string_view sellType, path, backScene;
    std::vector<Ware> (*wares)();
    const char* rowLayout;
    bool selectsByStar;
};

// The first entry doubles as the fallback of `kindNamed`, so its place matters.
constexpr Kind kKinds[] = {
    {sellKind::kItems, endpoint::deleteItems, scene::kBag, itemWares, "bag/ui_p7_03", false},
    {sellKind::kHeroes, endpoint::deleteRoles, scene::kHero, heroWares, kObjectRowLayout, true},
    {sellKind::kEquipment, endpoint::deleteEquipments, scene::kEquip, equipmentWares, kObjectRowLayout, true},
    {sellKind::kTreasures, endpoint::deleteTreasures, scene::kBag, treasureWares, kObjectRowLayout, false},
    {sellKind::kEquipmentPieces, endpoint::deleteEquipmentPieces2, scene::kEquip, pieceWares, kObjectRowLayout, false},
};

// A name without an entry selects items. The reference points into the constant table, so the
// scene can keep it.
const Kind& kindNamed(std::string_view sellType) {
    const Kind* found = std::ranges::find(kKinds, sellType, &Kind::sellType);
    return found == std::end(kKinds) ? kKinds[0] : *found;
}

class StarChoice : public Popup {
public:
    explicit StarChoice(std::function<void(const std::set<int>& stars)> chosen) : Popup("bag/ui_p7_07", kMenuPriority) {
        for (int star = 1; star <= kStarChoices; ++star) {
            showStars(node(fmt::format("stars{}", star)), star);
            onTap(fmt::format("star{}btn", star), [this, star] { tick(star, !ticked_.contains(star)); });
        }
        onTap("allBtn", [this] {
            // Worked out once before the loop, as `tick` changes the set. With two of four ticked
            // the button ticks all; with four ticked it clears them.
            const bool on = ticked_.size() < kStarChoices;
            for (int star = 1; star <= kStarChoices; ++star) tick(star, on);
        });
        onTap("sureBtn", [this, chosen = std::move(chosen)] {
            // An empty set is passed on as well and clears the selection. Only this button calls
            // back, so closing with a tap beside the popup leaves the selection alone.
            chosen(ticked_);
            close();
        });
        closeOnTapBeside();
    }

private:
    void tick(int star, bool on) {
        // Erasing first makes the call repeatable: ticking a star twice leaves it in the set once.
        ticked_.erase(star);
        if (on) ticked_.insert(star);
        show(fmt::format("star{}gou", star), on);
    }

    std::set<int> ticked_;
};

class SellScene : public Screen {
public:
    // The kind is fixed here, so later changes of `sellType` don't affect an open screen.
    explicit SellScene(std::string_view sellType) : Screen("bag/ui_p7_06"), kind_(kindNamed(sellType)) {
        onTap("fanhui", [this] { switchScene(kind_.backScene); });
        onTap("sureBtn", [this] { sell(); });
        onTap("selectByStar", [this] {
            add<StarChoice>([this](const std::set<int>& stars) { selectByStar(stars); });
        }).setVisible(kind_.selectsByStar);
        reload();
    }

private:
    TableView& list() const { return tableView("listParent"); }
    bool isSelected(int index) const { return std::ranges::count(selection_, index) > 0; }

    void reload() {
        wares_ = kind_.wares();
        // The selection holds positions in `wares_`, which mean nothing once the list has been
        // rebuilt.
        selection_.clear();
        const auto fill = [this](View& row, int index) {
            wares_[index].show(row);
            row.show("tick", isSelected(index));
        };
        showRows(list(), kind_.rowLayout, std::ssize(wares_), fill, {.tapped = [this](int index) { toggle(index); }});
        showTotals();
    }

    void toggle(int index) {
        // A second tap finds the index and removes it; a first tap erases nothing and adds it.
        if (std::erase(selection_, index) == 0) selection_.push_back(index);
        rowAt(list(), index)->show("tick", isSelected(index));
        showTotals();
    }

    // Starts from nothing, so rows ticked by hand are dropped unless their star was chosen too.
    void selectByStar(const std::set<int>& stars) {
        selection_.clear();
        for (int index = 0; index < std::ssize(wares_); ++index) {
            if (stars.contains(wares_[index].star)) selection_.push_back(index);
        }
        list().reload();
        showTotals();
    }

    void showTotals() {
        double silver = 0;
        // Uses the worth of whole stacks, while the number shown beside it counts rows.
        for (const int index : selection_) silver += wares_[index].worth;
        setNumber("sumNumber", selection_.size());
        setNumber("sumMoney", silver);
    }

    void sell() {
        if (selection_.empty()) return autoDialog(*this, "还没选择需要出售的物品");
        Query ids;
        // Only ids are sent, without amounts, in the order in which the rows were selected.
        for (const int index : selection_) ids.add("ids", wares_[index].id);
        request(*this, kind_.path, ids.withLeadingAmpersand(), kSell, [this](const ReplyEnvelope& reply) {
            if (!reply.data.isObject()) return;
            // Must run before `reload`, which lists what is left from the player's data.
            setGlobalData(reply.data);
            autoDialog(*this, "出售成功");
            TopInit();
            reload();
        });
    }

    const Kind& kind_;
    std::vector<Ware> wares_;
    std::vector<int> selection_;  // in the order of the taps
};

}  // namespace

void SellSceneInit(Node& parent) {
    parent.add<SellScene>(global().sellType);
}

const SceneEntry entry{scene::kSell, SellSceneInit};

}  // namespace vesk
