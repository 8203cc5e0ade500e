// The bag: item stacks on one tab and treasures on the other.
#include "screens/bag/Bag.h"
#include "screens/bag/ItemRow.h"
#include "screens/equip/Equipment.h"
#include "screens/treasure/Treasures.h"
#include "ui/BagCheck.h"
#include "ui/BagPlaces.h"
#include "ui/Bars.h"
#include "ui/CountChooser.h"
#include "ui/GlobalUI.h"
#include "ui/ObjectRow.h"
#include "ui/RowList.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

constexpr HandleKey kUseItem = replyKey("BagScene", 1), kBuyPlaces = replyKey("BagScene", 2);
// Upper bound of the count chooser, whatever the item itself would allow.
constexpr int kMostUsedAtOnce = 50;
constexpr auto kMaterial = static_cast<ItemType>(5);  // used by other screens only
constexpr InstanceId kFirstGiftPack = 91000;
constexpr int kAttributeLines = 3;

// Silver, pills and food announce their gain in a toast; whatever else an item gives is shown in the reward panel.
std::string gainText(InstanceId stack, std::int64_t count) {
    // Each amount is the gain of one piece times the count: three of 90009 announce 75, two of
    // 90001 announce 20000. An empty result tells `use` that there is no toast to keep.
    switch (stack) {
        case 90001: return fmt::format("你成功获得{}银币", 10000 * count);
        case 90009: return fmt::format("成功增加{}点体力", 25 * count);
        case 90010: return fmt::format("成功增加{}点武力", 10 * count);
        case 90029: return fmt::format("成功增加{}点体力", 5 * count);
        case 90030: return fmt::format("成功增加{}点武力", 2 * count);
        default: return "";
    }
}

// The toast of a confirmed use waits here, across visits of the bag, for the next use reply that answers.
struct PendingGain {
    std::string text;
};

// Returns a reference into the client's state rather than the scene's, so the text outlives the
// `BagScene` that set it.
std::string& pendingGain() {
    return client().state<PendingGain>().text;
}

// Only packs with an id below `kFirstGiftPack` skip the check for free places. Everything else,
// later packs included, must pass it.
bool needsRoomInTheBags(const CardItem& item) {
    return item.getType() != ItemType::Pack || item.getId() >= kFirstGiftPack;
}

// Both tabs share one table view, one counter and one set of buttons, so whatever depends on the
// tab goes through `showsItems()`. Changes of the player's data arrive through `setGlobalData`,
// after which the lists are read again from `global()`.
class BagScene : public Screen {
public:
    explicit BagScene(bool opensOnTreasures) : Screen("bag/ui_p7") {
        global().backScene.clear();  // or the growth screens would return to a lineup visited earlier
        // This hook refuses no tab; it is there to play the sound.
        tabs_.allows = [](int) {
            playSound(sound::kTab);
            return true;
        };
        onTap("kuochong", [this] { buyPlaces(); });
        onTap("chushou", [this] {
            // Tells the sell screen what to list. Left at treasures, it also makes `BagSceneInit`
            // open that tab when the player comes back.
            global().sellType = showsItems() ? sellKind::kItems : sellKind::kTreasures;
            switchScene(scene::kSell);
        });
        tabs_.select(opensOnTreasures ? kTreasuresTab : kItemsTab);
    }

private:
    // The values are positions in the strip and must follow the order of the names given to
    // `tabs_`.
    enum Tab { kItemsTab, kTreasuresTab };

    bool showsItems() const { return tabs_.selected() == kItemsTab; }
    BagType shownBag() const { return showsItems() ? BagType::Items : BagType::Treasures; }
    TableView& list() const { return tableView("listParent"); }

    void showTab() {
        // `BagSceneInit` has read this before the scene was built, so it can be cleared here.
        // Otherwise a later visit would open on treasures again.
        global().sellType.clear();
        if (showsItems()) {
            listItems();
            // With a saved offset the rows appear without the slide.
            if (!global().mapViewOffset) slideRowsIn(list());
        } else {
            showRows(list(), "bag/treasure_row", global().playerTreasuresInfo.getAllTreasures(),
                     [this](View& row, const Treasure& treasure) { fillTreasure(row, treasure); });
            restoreOrSlideIn(list());
        }
        showCount();
    }

    void showCount() {
        // Counts rows and not pieces: a stack of 40 takes one place.
        const std::size_t used = showsItems() ? global().cardItemsInfo.getAllItems().size()
                                              : global().playerTreasuresInfo.getAllTreasures().size();
        setText("bagCount", global().rolesManager().getBagCount(used, shownBag()));
        sprite("nothing").setPicture(showsItems() ? "Text_Nothing_07" : "Text_Nothing_03").setVisible(used == 0);
    }

    // The purchase applies to the bag of the tab on show, and only the counter needs drawing
    // again, since new places change no row.
    void buyPlaces() {
        offerBagPlaces(*this, {.bag = shownBag(),
                               .key = kBuyPlaces,
                               .question = showsItems() ? "购买5个背包携带上限，需要花费{}金币"
                                                        : "购买5个宝物携带上限，需要花费{}金币",
                               .success = "成功购买5个包裹上限",
                               .bought = [this] { showCount(); }});
    }

    void listItems() {
        showRows(list(), "bag/ui_p7_01", global().cardItemsInfo.getAllItems(), [this](View& row, const CardItem& item) {
            bag::showItemRow(row, item, item.getCount());
            // The handlers hold copies of the item, because a later reply can replace the list
            // that `item` refers to.
            row.onTap("iconbtn", [this, item] { showItemInfo(*this, item.getTid(), item.getId()); });
            row.onTap("shiyong", [this, item] { chooseCount(item); }).setVisible(item.getType() != kMaterial);
        });
    }

    // The checks run from the item to the bags: gifts for heroes are turned away first, then items
    // that lack something, then full bags. Only then does the chooser open, so a count is asked
    // for only when these have passed.
    void chooseCount(const CardItem& item) {
        if (item.getType() == ItemType::FavourGift) return autoDialog(*this, "这是个好感礼物");
        const std::optional<int> usable = item.isCanUse();
        // No value means that something is missing, and `getError()` supplies its name for the
        // toast.
        if (!usable) return autoDialog(*this, "需要1个" + item.getError());

        // Kept for `used`, which returns the list to this place when the reply leaves the same
        // number of rows.
        global().mapViewOffset = list().offset();
        const auto showTreasures = [this] { tabs_.select(kTreasuresTab); };
        // The callback lets the full-bag prompt bring the player to the treasures tab of this same
        // screen.
        if (needsRoomInTheBags(item) && checkBagIsFull(*this, kEveryBag, {}, showTreasures)) return;

        showCountChooser(*this, {.title = item.getName(),
                                 .icon = item.getTid(),
                                 .prompt = "请选择使用数量",
                                 .have = global().rolesManager().getCountByTid(item.getTid()),
                                 .limit = std::min(*usable, kMostUsedAtOnce),
                                 .confirmed = [this, stack = item.getId()](Popup& chooser, std::int64_t count) {
                                     use(stack, count);
                                     chooser.close();
                                 }});
    }

    // The toast is worded before the request because the reply handler gets only the data, not the
    // stack or the count. An item without a toast leaves the pending text as it was.
    void use(InstanceId stack, std::int64_t count) {
        if (std::string gain = gainText(stack, count); !gain.empty()) pendingGain() = std::move(gain);
        request(*this, endpoint::useItem, Query{{"id", stack}, {"count", count}}.withLeadingAmpersand(), kUseItem,
                [this](const ReplyEnvelope& reply) { used(reply.data); });
    }

    void used(const Json& data) {
        // A reply that carries nothing granted nothing: its toast is dropped rather than kept for another item.
        const std::string gain = std::exchange(pendingGain(), {});
        if (!data.isObject()) return;
        // Taken before `setGlobalData`, which brings in the new stacks. Comparing the two sizes
        // later shows whether a row came or went.
        const std::size_t stacksBefore = global().cardItemsInfo.getAllItems().size();
        setGlobalData(data);
        TopInit();
        // A pending toast takes precedence, and the reply's message is then not shown.
        if (!gain.empty()) {
            autoDialog(*this, gain);
        } else if (data["message"].present()) {
            showRewardPanel(*this, data["message"].text());
        }
        if (showsItems()) {
            listItems();
            // Using 3 of 5 keeps the row and so the scroll position. Using all 5 removes the row,
            // and the saved offset isn't applied.
            const bool sameRows = global().cardItemsInfo.getAllItems().size() == stacksBefore;
            if (sameRows && global().mapViewOffset) restoreOrSlideIn(list());
        }
        showCount();
    }

    void fillTreasure(View& row, const Treasure& treasure) {
        showIcon(row.node("icon"), treasure.getTid());
        showKindLabel(row.sprite("kindLabel"), treasure.getTypeNum());
        row.label("treasureName").setText(treasure.getName()).setColor(treasure.getNameColor());
        row.setText("treasureLevel", fmt::format("Lv.{}", treasure.getLevel()));
        row.setText("quality", fmt::format("品级: {}", treasure.getTalent()));
        row.label("rank").setText(fmt::format("+{}", treasure.getRank())).setVisible(treasure.getRank() > 0);

        // No value means that nobody wears the treasure. The name is then set to empty, so a row
        // filled earlier for another treasure doesn't keep the old one.
        const std::optional<RoleInfo> wearer = treasure.getRole();
        row.show("wearer", wearer.has_value());
        row.setText("wearerName", wearer ? wearer->getName() : "");

        std::vector<std::string> lines = treasure.getAttribute();
        // Exactly three lines are written: a treasure with one attribute gets two blanks, and a
        // fourth attribute is cut off. The loop can therefore index without a check.
        lines.resize(kAttributeLines);
        for (int i = 0; i < kAttributeLines; ++i) row.setText(fmt::format("attribute{}", i + 1), lines[i]);

        row.onTap("iconbtn", [this, treasure] { showTreasuresInfo(*this, treasure.getTid(), treasure.getId()); });
        row.onTap("qianghua", [this, treasure] {
            if (!canBeStrengthened(treasure)) return autoDialog(*this, "此宝物无法强化");
            upgrade(treasure, scene::kTreasureStrengthen);
        });
        row.onTap("xilian", [this, treasure] {
            if (!treasure.isRankable()) return autoDialog(*this, "该宝物无法进阶");
            // Remembered so that `restoreOrSlideIn` can bring the treasure list back to this
            // place.
            global().mapViewOffset = list().offset();
            upgrade(treasure, scene::kTreasureRefine);
        });
    }

    // Hands the treasure to the next scene through `global()`, since `switchScene` carries no
    // arguments. Setting `sellType` makes the bag open on the treasures tab on return.
    static void upgrade(const Treasure& treasure, std::string_view upgradeScene) {
        global().selectedTreasuresId = treasure.getId();
        global().sellType = sellKind::kTreasures;
        switchScene(upgradeScene);
    }

    TabStrip tabs_{*this, {"daoju", "baowu"}, [this](int) { showTab(); }};
};

}  // namespace

// Any other value of `sellType`, including a cleared one, opens the items tab.
void BagSceneInit(Node& parent) {
    parent.add<BagScene>(global().sellType == sellKind::kTreasures);
}

const SceneEntry entry{scene::kBag, BagSceneInit};

}  // namespace vesk
