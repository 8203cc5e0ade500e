// The pawnshop: up to five objects are given up for resources, or one is traded in for what was spent on it.
#include "screens/bag/Bag.h"
#include "screens/bag/PawnPicker.h"
#include "ui/BagCheck.h"
#include "ui/Bars.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"
#include "ui/NoticeBoard.h"

namespace vesk {
namespace {

using namespace bag;

constexpr HandleKey kRecover = replyKey("ResolveScene", 1);
// Slots 1 to 5 belong to pawning and slot 6 to the trade-in. The numbers are also the endings of
// the widget names.
constexpr int kTradeInSlot = 6;
// The page is the activity's id, which the activities screen looks up in its list.
constexpr int kMysteryShopLevel = 16, kMysteryShopPage = 104;
// Objects with more stars than this need a confirmation before they are pawned.
constexpr int kMostStarsUnasked = 4;

// By `PawnKind`.
struct KindInfo {
    const char* addButton;
    const char* noneToast;
    std::string_view pawnPath, tradeInPath;
};
// The order must match `PawnKind`, because `infoOf` uses the enum value as an index. Treasures
// have no trade-in path, and the picker hides their tab for that deal.
constexpr KindInfo kKinds[] = {
    {"wujiang", "没有符合条件的武将", endpoint::cardRole1, endpoint::cardRole2},
    {"zhuangbei", "没有符合条件的装备", endpoint::cardEquipment1, endpoint::cardEquipment2},
    {"baowu", "没有符合条件的宝物", endpoint::cardTreasure, {}},
};

const KindInfo& infoOf(PawnKind kind) {
    return kKinds[static_cast<int>(kind)];
}

constexpr const char* kPawnHelp =
    "1.点击“+”进入选择选择界面，每次最多可以选择5个镖师、装备、或宝物进行典当。\n"
    "2.只有未进阶的4星、5星镖师可以典当，典当后返还所有升级消耗的银币并且获得积分。\n"
    "3.只有3星、4星、5星的装备可以典当，典当后返还所有升级消耗的银币，并且获得部分附魔石。\n"
    "4.只有5星宝物才可以典当，典当后返还所有升级消耗的银币并且获得宝物结晶和强化经验（返还的经验在蓝色经验宝物中)\n"
    "5.典当后，典当的物品将会消失。";
constexpr const char* kTradeInHelp =
    "1."
    "只有4星及以上并且进阶2级及以上的镖师才可以进行以旧换新，以旧换新后返还所有消耗的银币，以旧换新后的镖师将重置为进阶"
    "0级，等级1级。\n"
    "2.只有5星及以上且强化等级大于0级的装备才可以进行以旧换新，以旧换新后返还所有消耗的银币，并且返还部分附魔石。\n"
    "3."
    "只有4星及以上且强化等级2级及以上的宝物才可以进行以旧换新，以旧换新后返还所有消耗的银币，并且根据宝物等级返还经验宝"
    "物和精炼宝物。\n"
    "4.每次只能以旧换新一样东西，并且需要消耗一定的金币！";

// `deal_` and `choice_` hold the whole state, and `choose` is the one place that changes the
// choice, so the slots follow it. Picker, automatic filling, change of tab and server reply all
// end there.
class ResolveScene : public Screen {
public:
    ResolveScene() : Screen("bag/ui_p13") {
        onTap("diandang", [this] { showTab(Deal::Pawn); });
        onTap("yijiuhuanxin", [this] { showTab(Deal::TradeIn); });
        // Every slot opens the same picker for the whole choice; the slot that was tapped makes no
        // difference.
        for (int slot = 1; slot <= kTradeInSlot; ++slot) onTap(fmt::format("itemBtn{}", slot), [this] { pick(); });
        for (const PawnKind kind : {PawnKind::Heroes, PawnKind::Equipment, PawnKind::Treasures}) {
            onTap(infoOf(kind).addButton, [this, kind] { autoAllAdd(kind); });
        }
        onTap("lianhua", [this] { pawn(); });
        onTap("chongsheng", [this] { tradeIn(); });
        onTap("shenmi", openMysteryShop, sound::kNone);
        onTap(
            "shuoming", [this] { showHelp(); }, sound::kNone);
        onTap("fanhui", goHome, sound::kNone);
        showTab(Deal::Pawn);
    }

private:
    static void goHome() {
        switchScene(scene::kHome);
        playMusic("main");
    }

    static void openMysteryShop() {
        if (global().playerInfo.getLevel() < kMysteryShopLevel) return autoDialog("瑶奁优品16级开启");
        // Read once when the activities scene is created, so it must be set before the switch.
        global().activitiesIndex = kMysteryShopPage;
        switchScene(scene::kActivities);
    }

    void showHelp() { showNotice(*this, {{"典当说明：", kPawnHelp}, {"以旧换新说明：", kTradeInHelp}}); }

    // Both tabs stay enabled: a tap on the one on show empties it.
    void showTab(Deal deal) {
        // Must be set before `choose`, which decides by it which slots to draw.
        deal_ = deal;
        const bool pawning = deal == Deal::Pawn;
        show("node1", pawning);
        show("node2", !pawning);
        button("diandang").setPicture(pawning ? "theme/tab_on" : "theme/tab");
        button("yijiuhuanxin").setPicture(pawning ? "theme/tab" : "theme/tab_on");
        choose({});
    }

    void choose(PawnChoice choice) {
        choice_ = std::move(choice);
        if (deal_ == Deal::TradeIn) {
            showSlot(kTradeInSlot, 0);
            // Shows the gold value of the single object, or 0 for an empty slot.
            setNumber("resolvegold", choice_.objects.empty() ? 0 : choice_.objects.front().tradeInGold);
            return;
        }
        // With nothing chosen, a pawn goes back to heroes, so the picker opens on its first tab. A
        // trade-in returns above and keeps its kind.
        if (choice_.objects.empty()) choice_.kind = PawnKind::Heroes;
        // Draws all five slots each time, so those beyond the choice are cleared. Widgets count
        // from 1 and the choice from 0: `index` 0 goes to slot 1.
        for (std::size_t index = 0; index < kPawnSlots; ++index) showSlot(index + 1, index);
    }

    void showSlot(std::size_t slot, std::size_t index) {
        // Builds a widget's name: for slot 3, "icon" gives `tips_icon3` and the empty name gives
        // `tips_3`.
        const auto part = [slot](std::string_view name) { return fmt::format("tips_{}{}", name, slot); };
        const bool filled = index < choice_.objects.size();
        show(part(""), !filled);
        show(part("plate"), filled);
        // Emptied before the early return, so the icon of an object no longer chosen disappears
        // too.
        Node& iconHolder = emptied(part("icon"));
        if (!filled) return;
        const Collectible& object = choice_.objects[index].row.object;
        showIcon(iconHolder, object.getTid());
        label(part("name")).setText(object.getName()).setColor(object.getNameColor());
    }

    void pick() {
        showPawnPicker(*this, deal_, choice_, [this](PawnChoice choice) { choose(std::move(choice)); });
    }

    // Replaces the current choice rather than adding to it. Without candidates the toast appears
    // and the slots are emptied.
    void autoAllAdd(PawnKind kind) {
        std::vector<Candidate> objects = candidatesFor(Deal::Pawn, kind);
        if (objects.empty()) autoDialog(*this, infoOf(kind).noneToast);
        // Keeps the first five, which are those with the lowest stars. Of 8 candidates the last 3
        // are erased; with 3 the range is empty and nothing goes.
        objects.erase(objects.begin() + std::min(objects.size(), kPawnSlots), objects.end());
        choose({kind, std::move(objects)});
    }

    void pawn() {
        if (choice_.objects.empty()) return autoDialog(*this, "请先选择需要炼化的东西");
        // Checks the bags of items and treasures before anything is sent, and stops here if one is
        // full.
        if (checkBagIsFull(*this, {BagType::Items, BagType::Treasures})) return;

        Query ids;
        bool precious = false;
        for (const Candidate& chosen : choice_.objects) {
            ids.add("ids", chosen.row.object.getId());
            // One object is enough: four with 4 stars and one with 5 make the whole pawn ask
            // first.
            precious |= chosen.row.object.getStar() > kMostStarsUnasked;
        }
        // Holds its own copy of the ids, since a confirmation may call it after this method has
        // returned.
        const auto go = [this, ids, path = infoOf(choice_.kind).pawnPath] { send(path, ids); };
        if (!precious) return go();
        showAlter(*this, "典当中包含紫色品质的物品，哥哥确定典当？", go);
    }

    void tradeIn() {
        if (choice_.objects.empty()) return autoDialog(*this, "请先选择重生的东西");
        // A trade-in checks the heroes' bag only, whichever kind is handed in.
        if (checkBagIsFull(*this, {BagType::Heroes})) return;
        send(infoOf(choice_.kind).tradeInPath, {{"id", choice_.objects.front().row.object.getId()}});
        setText("resolvegold", "0");
    }

    void send(std::string_view path, const Query& query) {
        request(*this, path, query.withLeadingAmpersand(), kRecover, [this](const ReplyEnvelope& reply) {
            // Without an object in the reply nothing is applied, and the choice stays for another
            // attempt.
            if (!reply.data.isObject()) return;
            setGlobalData(reply.data);
            TopInit();
            if (reply.data["message"].present()) showRewardPanel(*this, reply.data["message"].text());
            // The objects have been handled, so the slots are emptied. The kind is passed along
            // for a trade-in, whose picker then opens on the same tab.
            choose({choice_.kind});
        });
    }

    Deal deal_ = Deal::Pawn;
    PawnChoice choice_;
};

}  // namespace

void ResolveSceneInit(Node& parent) {
    parent.add<ResolveScene>();
}

const SceneEntry entry{scene::kPawn, ResolveSceneInit};

}  // namespace vesk
