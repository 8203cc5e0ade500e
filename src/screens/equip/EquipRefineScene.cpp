// Enchanting equipment: the server offers a change for each stat, which the player keeps or drops.
#include "base/Text.h"
#include "screens/equip/Equipment.h"
#include "ui/Bars.h"
#include "ui/GrowthScreen.h"

namespace vesk {
namespace {

// Lets the player enchant one piece of equipment and then keep or drop the values offered. The
// chosen payment is stored first, a batch is checked against what the player owns, and only then
// does a request go out. A reply is merged into the global state before the redraw, because the
// drawing reads the equipment from there again. One flag tells the redraw whether to show the kept
// values or the offer. Keeping an offer takes a second request, while dropping it only redraws the
// plain view.
constexpr HandleKey kEnchant = replyKey("EquipRefineScene", 1);
constexpr int kSilverEach = 3000, kGoldEach = 5, kRowPlaces = 4;
constexpr Color kRise{0, 255, 0}, kFall{255, 0, 0}, kAtCap{251, 252, 172};

// The number of the chosen value is sent as the request's "type", so the order matters: Stones is
// 1, Silver 2 and Gold 3.
enum class Method { None, Stones, Silver, Gold };

// `times` serves only the check of what the player can pay. The request carries no count, so
// `path` alone tells the server the size of the batch, and the two must agree.
struct Batch {
    int times;
    std::string_view path;
};
constexpr Batch kOnce{1, endpoint::updateEnhancement}, kFive{5, endpoint::updateEnhancement5},
    kTen{10, endpoint::updateEnhancement10};

std::int64_t stonesOwned() {
    return global().rolesManager().getCountByTid(ItemTid::kEnchantStone);
}

// Null when the player can pay.
const char* refusalOf(Method method, int times) {
    const PlayerInfo& player = global().playerInfo;
    if (method == Method::None) return "请先选择附魔的类型";
    // Paying with stones alone takes two per enchantment, the other ways one plus currency. Five
    // times therefore needs 10 stones, or 5 stones with 15000 silver, or 5 stones with 25 gold.
    if (stonesOwned() < (method == Method::Stones ? 2 * times : times)) return "附魔石不足";
    if (method == Method::Silver && player.money < kSilverEach * times) return "银币不足";
    if (method == Method::Gold && player.gold < kGoldEach * times) return "金币不足";
    return nullptr;
}

class EquipRefineScene : public GrowthScreen {
public:
    EquipRefineScene(InstanceId equipId, std::string backScene)
        : GrowthScreen("equip/ui_p1002", std::move(backScene)), equipId_(equipId) {
        onTap("putong", [this] { choose(Method::Stones); });
        onTap("yinbi", [this] { choose(Method::Silver); });
        onTap("jinbi", [this] { choose(Method::Gold); });
        onTap("xilian", [this] { enchant(kOnce); });
        onTap("xilian1", [this] { enchant(kFive); });
        onTap("xilian2", [this] { enchant(kTen); });
        // Until a batch has passed the check, this repeats a single enchantment.
        onTap("jixuxilian", [this] { enchant(lastBatch_); });
        onTap("tihuan", [this] { send(endpoint::updateEnhancementConfirm, Query{{"id", equipId_}}, false); });
        onTap("quxiao", [this] { setdata(false); });
        onTap(
            "fanhui", [this] { goBack(scene::kEquip); }, sound::kClose);
        setdata(false);
    }

private:
    // The chosen button is disabled and the other two enabled, so the three behave like radio
    // buttons.
    void choose(Method method) {
        method_ = method;
        button("putong").setEnabled(method != Method::Stones);
        button("yinbi").setEnabled(method != Method::Silver);
        button("jinbi").setEnabled(method != Method::Gold);
    }

    void enchant(Batch batch) {
        if (const char* refusal = refusalOf(method_, batch.times)) return autoDialog(*this, refusal);
        // Stored only after the check, so a refused batch of ten does not change what the repeat
        // button sends.
        lastBatch_ = batch;
        send(batch.path, Query{{"id", equipId_}, {"type", static_cast<int>(method_)}}, true);
    }

    void send(std::string_view path, const Query& query, bool offersResult) {
        request(*this, path, query, kEnchant, [this, offersResult](const ReplyEnvelope& reply) {
            // A reply without an object leaves both the state and the view as they were.
            if (!reply.data.isObject()) return;
            mergeReply(reply);
            setdata(offersResult);
            TopInit();
        });
    }

    void setdata(bool isCandidate) {
        const std::optional<Equip> equip = global().playerEquipInfo.getEquipById(equipId_);
        if (!equip) return;
        showCard(*equip);
        setText("levelText",
                "Lv." + std::to_string(equip->getLevel()) + "    品级: " + std::to_string(equip->getTalent()));
        setText("xilianshi", std::to_string(stonesOwned()));
        show("change", !isCandidate);
        show("changed", isCandidate);

        const std::vector<EnhancementRow> rows = equip->getshowEnhancement();
        for (int i = 0; i < kRowPlaces; ++i) {
            const std::string number = std::to_string(i + 1);
            // Places without a row are hidden: with two rows, node1 and node2 show while node3 and
            // node4 do not. Rows past the fourth are not drawn.
            show("node" + number, i < std::ssize(rows));
            if (i < std::ssize(rows)) showRow(number, rows[i], isCandidate);
        }
    }

    void showRow(const std::string& number, const EnhancementRow& row, bool isCandidate) {
        // The cap is written out only in the plain view and below the cap. With 40 kept of 100,
        // the text names both and the "max" label is hidden. At 100 of 100 that label reads MAX.
        // With an offer it carries the pending change instead.
        const bool atCap = row.kept >= row.cap;
        const bool showsCap = !isCandidate && !atCap;
        label("name" + number).setText(row.label).setColor(row.color);
        setText("now" + number, row.base ? numberText(*row.base) : "");
        setText("add" + number, "(" + numberText(row.kept) + (showsCap ? " 最大 " + numberText(row.cap) + " )" : ")"));
        show("cap" + number, atCap && !isCandidate);

        Label& change = label("max" + number);
        change.setVisible(!showsCap);
        if (!isCandidate) {
            change.setText("MAX").setColor(kAtCap);
        } else if (row.pending < 0) {
            change.setText(numberText(row.pending)).setColor(kFall);
        } else {
            // At the cap a gain reads +0, since nothing can be added. A loss was caught by the
            // branch before and still shows in full.
            change.setText("+" + numberText(atCap ? 0 : row.pending)).setColor(kRise);
        }
    }

    const InstanceId equipId_;
    Method method_ = Method::None;
    Batch lastBatch_ = kOnce;
};

}  // namespace

void EquipRefineSceneInit(Node& parent) {
    parent.add<EquipRefineScene>(global().selectedEquipId, global().backScene);
}

const SceneEntry entry{scene::kEquipEnchant, EquipRefineSceneInit};

}  // namespace vesk
