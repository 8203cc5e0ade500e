/*
 * A popup that trades honour for one arena reward. It fills its texts from the offer's row, checks
 * the player's honour on the device, and then sends the request. A good reply is merged before the
 * top bar is refreshed and the reward shown.
 */
#include "data/Tables.h"
#include "dormant/Screens.h"
#include "ui/Bars.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"
#include "ui/Screen.h"

namespace vesk::dormant {
namespace {

constexpr HandleKey kExchange = replyKey("RingScene", 3);
constexpr int kCount = 1;

class SelectCount : public Popup {
public:
    explicit SelectCount(const ConfigRow& offer) : Popup("dormant/ui_p5_04", kMenuPriority - 1), offer_(offer) {
        const Tid goods = offer.integer("display");
        setText("title", "兑换道具");
        showIcon(node("iconParent"), goods);
        showName(label("prompt"), goods);
        setText("haveCaption", "当前拥有");
        setNumber("havacount", global().rolesManager().getCountByTid(goods));
        setNumber("buycount", kCount);
        hide("priceNode");
        setText("honour", fmt::format("需要荣誉:{}", price()));

        onTap("sureBtn", [this] { exchange(); });
        const auto leave = [this] { close(); };
        for (const char* back : {"fanhui", "fanhui1"}) onTap(back, leave, sound::kClose);
    }

    void close() override {
        // Switched off first, so no tap during the closing animation can start an exchange or a
        // second close.
        for (const char* control : {"fanhui", "fanhui1", "sureBtn"}) button(control).setEnabled(false);
        play("out", [this] { removeFromParent(); });
    }

private:
    std::int64_t price() const { return offer_.integer("fame") * kCount; }

    void exchange() {
        if (global().playerInfo.fame < price()) return autoDialog(*this, "荣誉不足无法兑换");
        const Query query = Query{{"id", offer_.text("id")}, {"count", kCount}}.withLeadingAmpersand();
        request(*this, endpoint::updateArenaReward, query, kExchange, [this](const ReplyEnvelope& reply) {
            // Without an object in the reply nothing is merged and the popup stays open.
            if (!reply.data.isObject()) return;
            setGlobalData(reply.data);
            TopInit();
            // Shown on the parent, because this popup removes itself right after.
            showRewardPanel(*parent(), offer_.text("reward"));
            removeFromParent();
        });
    }

    // Held by reference and read again on exchange, so the row must outlive the popup.
    const ConfigRow& offer_;
};

}  // namespace

void showSelectCount(Node& parent, const ConfigRow& offer) {
    parent.add<SelectCount>(offer);
}

}  // namespace vesk::dormant
