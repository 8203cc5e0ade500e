// The shop's two lists: items under daily caps, and the VIP gift packs.
#include "data/Market.h"
#include "data/Tables.h"
#include "screens/shop/ShopPages.h"
#include "ui/BagCheck.h"
#include "ui/Bars.h"
#include "ui/CountChooser.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"
#include "ui/RowList.h"
#include "ui/Tutorial.h"

namespace vesk::shop {
namespace {

constexpr HandleKey kBuyItem = replyKey("ShopScene", 1), kBuyGift = replyKey("ShopScene", 2);
constexpr const char* kShortOfGold = "金币不足，快去充值";

TidInfo infoOf(const ConfigRow& good) {
    return global().iconManager().getInfoByTid(good.integer("item"));
}

// What both lists share: the look of a row and the steps after a purchase. Purchases and their
// messages go through shop_, the view the list belongs to.
class GoodsList : public View {
public:
    explicit GoodsList(View& shop) : View("shop/goods_list"), shop_(shop) {}

    // A control of the row at `index`; null while that is out of view.
    Node* controlAt(int index, std::string_view name) const {
        const View* row = rowAt(list_, index);
        return row ? &row->node(name) : nullptr;
    }

protected:
    // The price is passed in because the lists differ: an item's depends on how many were bought
    // today, a pack's is a plain column.
    static void showGood(View& row, const ConfigRow& good, std::int64_t price) {
        showIcon(row.node("iconParent"), good.integer("item"));
        row.setText("goodsName", infoOf(good).name);
        row.setText("desc", infoOf(good).desc);
        row.setNumber("price", price);
    }

    // Merges the reply before the top bar is refreshed. Callers reload their rows afterwards, so
    // that these show the new counts.
    void purchased(const ReplyEnvelope& reply, const std::string& toast) {
        setGlobalData(reply.data);
        TopInit();
        playSound("common_huodewupin");
        autoDialog(shop_, toast);
    }

    View& shop_;
    TableView& list_ = tableView("list");
};

std::int64_t boughtToday(const ConfigRow& good) {
    return global().variableBuyItem.countOf(good.integer("id"));
}

// The row for a VIP level has the key level + 1, so level 0 reads row 1. If there is no such row,
// null is handed on. The result is never below 0, even when more was bought than the cap allows.
std::int64_t leftToday(const ConfigRow& good) {
    const ConfigRow* vipRow = tables()["vipLevels_config"].find(global().playerInfo.vip + 1);
    return std::max<std::int64_t>(marketUnitsLeft(good, vipRow, boughtToday(good)), 0);
}

Color nameColorOf(int star) {
    switch (star) {
        case 5: return {255, 190, 255};
        case 4: return {144, 222, 255};
        case 3: return {187, 255, 187};
        default: return kWhite;
    }
}

class ItemList : public GoodsList {
public:
    explicit ItemList(View& shop) : GoodsList(shop) {
        reload({});
        if (!tutorial::inChapter(13)) slideRowsIn(list_);
    }

private:
    // The table's last row stands at the top.
    void reload(RowOptions options) {
        // With 12 goods, row 0 shows goods[11] and row 11 shows goods[0].
        const auto& goods = tables()["marketGoods_config"].rows();
        const int count = static_cast<int>(goods.size());
        const auto fill = [this, &goods, count](View& row, int index) { fillRow(row, goods[count - 1 - index]); };
        showRows(list_, "shop/ui_p5_02", count, fill, std::move(options));
    }

    void fillRow(View& row, const ConfigRow& good) {
        const TidRange kind = tidRange(good.integer("item"));
        // Goods of any other kind keep their place as an invisible row, so the row numbers still
        // match the table. Visibility is set both ways on each fill.
        row.setVisible(kind == TidRange::Item || kind == TidRange::Hero);
        if (!row.isVisible()) return;
        showGood(row, good, marketPrice(good, boughtToday(good)));
        row.label("goodsName").setColor(nameColorOf(infoOf(good).star));
        // Goods without a limit hide the line about the remaining purchases.
        row.show("remaining", !good.isNull("limit"));
        row.setText("remaining", fmt::format("今日还可购买 {} 次", leftToday(good)));
        row.onTap("buyBtn", [this, &good] { showSelectCount(good); });
    }

    // The tutorial is finished by the tap itself, before the cap is checked, so it ends even if
    // nothing can be bought today.
    void showSelectCount(const ConfigRow& good) {
        if (tutorial::at({13, 4})) {
            tutorial::moveTo({tutorial::kFinished.chapter, 4});
            clearHelpResource();
            tutorial::markDone("help13");
        }
        if (leftToday(good) < 1) return autoDialog(shop_, "该物品的购买次数已用完");

        const Tid tid = good.integer("item");
        // The price of the whole count, starting from what was already bought today; buy() works
        // it out the same way before it compares it with the gold.
        const auto price = [&good](std::int64_t count) { return marketPrice(good, boughtToday(good), count); };
        const auto confirmed = [this, &good](Popup& chooser, std::int64_t count) { buy(good, count, chooser); };
        showCountChooser({*this, shop_}, {.title = infoOf(good).name,
                                          .icon = tid,
                                          .have = global().rolesManager().getCountByTid(tid),
                                          .limit = leftToday(good),
                                          .price = price,
                                          .confirmed = confirmed});
    }

    // The chooser may be gone when the reply arrives, so closing it is bound to it. It stays open
    // when the bag is full, when gold is short, or when the reply holds no object.
    void buy(const ConfigRow& good, std::int64_t count, Popup& chooser) {
        const auto closeChooser = chooser.bound([&chooser] { chooser.close(); });
        if (checkBagIsFull({chooser, shop_}, {BagType::Items}, closeChooser)) return;
        if (global().playerInfo.gold < marketPrice(good, boughtToday(good), count))
            return autoDialog(shop_, kShortOfGold);

        const Query query = Query{{"goodId", good.key()}, {"count", count}}.withLeadingAmpersand();
        request(*this, endpoint::buyItem, query, kBuyItem, [=, this, &good](const ReplyEnvelope& reply) {
            if (!reply.data.isObject()) return;
            closeChooser();
            purchased(reply, fmt::format("成功购买 {}  {}个", infoOf(good).name, count));
            // Redraws because the price and the remaining count both depend on what was bought
            // today.
            reload({.keepPlace = true});
        });
    }
};

class GiftPackList : public GoodsList {
public:
    explicit GiftPackList(View& shop) : GoodsList(shop) {
        reload();
        if (!tutorial::inChapter(10)) slideRowsIn(list_);
    }

private:
    // Those up to the player's level, and of the next two levels.
    static int packsOnShow(const std::vector<ConfigRow>& packs) {
        // VIP 0 sees three packs and VIP 4 seven, as far as the table has them; a negative level
        // counts as 0.
        return std::min(std::max(global().playerInfo.vip, 0) + 3, static_cast<int>(packs.size()));
    }

    void reload() {
        showRows(list_, "shop/ui_p5_03", count_, [this](View& row, int index) { fillRow(row, packs_[index]); },
                 {.keepPlace = true});
    }

    // A pack can be bought once: afterwards its button is disabled and says so.
    void fillRow(View& row, const ConfigRow& pack) {
        const bool bought = global().variableBuyGift.contains(pack.integer("id"));
        showGood(row, pack, pack.integer("salesPrice"));
        row.onTap("iconbtn", [this, &pack] { showContent(pack); });
        row.onTap("goumai", [this, &pack] { buy(pack); }).setEnabled(!bought).setText(bought ? "已购买" : "购买");
    }

    void showContent(const ConfigRow& pack) {
        if (tutorial::at({10, 10})) {
            clearHelpResource();
            tutorial::markDone("help10_2");
        }
        // The pack names an item, and the reward text with the contents stands in that item's row.
        const ConfigRow& item = tables()["items_config"].at(pack.text("item"));
        showRewardPanel(shop_, item.text("reward"), {}, item.text("name"));
    }

    void buy(const ConfigRow& pack) {
        const PlayerInfo& player = global().playerInfo;
        // Ids run one ahead of the VIP level: VIP 2 may buy ids up to 3. Packs of higher levels
        // are listed, but a tap on them only gives this message.
        if (pack.integer("id") > player.vip + 1) return autoDialog(shop_, "vip等级不足，快去充值");
        if (player.gold < pack.integer("salesPrice")) return autoDialog(shop_, kShortOfGold);
        if (checkBagIsFull(shop_, {BagType::Items})) return;

        const Query query = Query{{"goodId", pack.key()}}.withLeadingAmpersand();
        request(*this, endpoint::buyGift, query, kBuyGift, [this, &pack](const ReplyEnvelope& reply) {
            if (!reply.data.isObject()) return;
            purchased(reply, "成功购买" + infoOf(pack).name);
            reload();
        });
    }

    const std::vector<ConfigRow>& packs_ = tables()["vipGoods_config"].rows();
    // Must be declared after packs_, from which it is computed. It stays fixed for the life of the
    // list, even if the VIP level rises.
    const int count_ = packsOnShow(packs_);
};

}  // namespace

// Returns the buy button of the second row, or null if that row is out of view.
Node* propTableView(Node& host, View& shop) {
    return host.add<ItemList>(shop).controlAt(1, "buyBtn");
}

// The first pack's icon button, or null in the same way.
Node* vipTableView(Node& host, View& shop) {
    return host.add<GiftPackList>(shop).controlAt(0, "iconbtn");
}

}  // namespace vesk::shop
