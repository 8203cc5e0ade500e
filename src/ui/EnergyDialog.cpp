/*
 * Offers one pill to use or to buy, and draws its count, price and buttons from the global data.
 * Both buttons send a request whose reply goes to `setGlobalData` first; only then do `owned` and
 * `bought` give the new counts. A use that worked runs the caller's callback and closes the
 * dialog, while a purchase leaves it open so that the new pill can be used.
 */
#include "ui/EnergyDialog.h"

#include "data/Market.h"
#include "data/Tables.h"
#include "ui/Icons.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr HandleKey kPillRequest = replyKey("GlobalUI", 2);
constexpr int kBackdropPriority = -265, kDialogZ = 100;

struct Pill {
    Tid tid;
    const char *name, *description, *gain;
};

constexpr Pill kStaminaPill{90009, "体力丹", "您的体力不足！\n使用体力丹恢复 25点体力！！", "体力增加25点"};
constexpr Pill kEnergyPill{90010, "武力丹", "您的武力不足！\n使用武力丹恢复 10点武力！！", "武力增加10点"};

// Throws when no row sells the pill, so the dialog cannot open without a price to show.
const ConfigRow& goodOf(const Pill& pill) {
    for (const ConfigRow& good : tables()["marketGoods_config"].rows()) {
        if (good.integer("item") == pill.tid) return good;
    }
    throw Error("the item shop does not sell {}", pill.tid);
}

class EnergyDialog : public Popup {
public:
    EnergyDialog(const Pill& pill, Callback used)
        : Popup("panels/ui_tc_tishi_04", kBackdropPriority), pill_(pill), used_(std::move(used)) {
        setZ(kDialogZ);
        showIcon(node("iconParent"), pill.tid);
        setText("numText", pill.name);
        setText("desc", pill.description);
        onTap(
            "fanhui", [this] { close(); }, sound::kClose);
        onTap("useBtn", [this] { use(); });
        onTap("buyBtn", [this] { buy(); });
        closeOnTapBeside();
        refresh();
    }

private:
    std::int64_t owned() const { return global().rolesManager().getCountByTid(pill_.tid); }
    std::int64_t bought() const { return global().variableBuyItem.countOf(good_.integer("id")); }

    // The units bought so far decide both the price and what is left to buy, so a purchase has to
    // end here.
    void refresh() {
        setText("countNum", fmt::format("当前拥有:{}", owned()));
        setNumber("goldFor", marketPrice(good_, bought()));
        button("useBtn").setEnabled(owned() > 0);
        button("buyBtn").setEnabled(marketUnitsLeft(good_, vipRow_, bought()) > 0);
    }

    void use() {
        const Query query = Query{{"id", pill_.tid}, {"count", 1}}.withLeadingAmpersand();
        // `before` is taken as the request goes out: with 3 pills, a reply that leaves 2 counts as
        // a use, and one that leaves 3 only redraws.
        request(*this, endpoint::useItem, query, kPillRequest, [this, before = owned()](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            // A refusal has no form of its own: it shows in the pill still being there.
            if (owned() >= before) return refresh();
            if (used_) used_();
            close();
            autoDialog(pill_.gain);
        });
    }

    void buy() {
        // Too little gold for the next unit ends here, without a request.
        if (marketPrice(good_, bought()) > global().playerInfo.gold) return autoDialog(*parent(), "金币不足");
        const Query query = Query{{"goodId", good_.key()}, {"count", 1}}.withLeadingAmpersand();
        request(*this, endpoint::buyItem, query, kPillRequest, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            refresh();
        });
    }

    const Pill& pill_;
    const Callback used_;
    // Initialised from `pill_`, so it must stay declared after it.
    const ConfigRow& good_ = goodOf(pill_);
    // Looked up once, as the dialog opens; VIP level 0 reads row 1.
    const ConfigRow* vipRow_ = tables()["vipLevels_config"].find(global().playerInfo.vip + 1);
};

}  // namespace

void showPowerOrEnergyNotEnough(bool isEnergy, PopupOwner owner, Callback callBack) {
    owner.parent.add<EnergyDialog>(isEnergy ? kStaminaPill : kEnergyPill, owner.bind(std::move(callBack)));
}

}  // namespace vesk
