// The recruiting page: three offers, their free draws, and the requests of every draw.
#include "screens/shop/Recruiting.h"

#include "base/Clock.h"
#include "model/Items.h"
#include "screens/shop/ShopPages.h"
#include "ui/BagCheck.h"
#include "ui/Bars.h"
#include "ui/Format.h"

namespace vesk::shop {
namespace {

// Which of the four applies depends on two things in recruit(): whether a result popup is already
// open, and whether ten cards are drawn at once. The three single draws share the same pair.
constexpr HandleKey kFirstDraw = replyKey("ShopScene", 3), kDrawAgain = replyKey("ShopScene", 4),
                    kFirstTenDraw = replyKey("ShopScene", 5), kTenDrawAgain = replyKey("ShopScene", 6);

// An offer that is free now and then.
struct GoldOffer {
    std::int64_t RecruitInfo::*lastFreeTime;
    std::int64_t secondsBetweenFree;
    int RecruitInfo::*drawCount;
    int drawsWithBadge;
    std::string_view badge, badgeSlot, countdown, freeGroup, priceGroup;
};

// The member pointers let waitOf() and showOffer() serve both offers with one body. Here the badge
// shows while the count is 0 or 1, for the master offer while it is 0.
constexpr GoldOffer kExpertOffer{.lastFreeTime = &RecruitInfo::lastFreeTime2,
                                 .secondsBetweenFree = kSecondsPerDay,
                                 .drawCount = &RecruitInfo::recruitCount2,
                                 .drawsWithBadge = 2,
                                 .badge = "Btn_StoreSelectionBg_03_01",
                                 .badgeSlot = "firstmust2",
                                 .countdown = "time2",
                                 .freeGroup = "node3free",
                                 .priceGroup = "node3money"};
constexpr GoldOffer kMasterOffer{.lastFreeTime = &RecruitInfo::lastFreeTime3,
                                 .secondsBetweenFree = 2 * kSecondsPerDay,
                                 .drawCount = &RecruitInfo::recruitCount3,
                                 .drawsWithBadge = 1,
                                 .badge = "Btn_StoreSelectionBg_02_01",
                                 .badgeSlot = "firstmust3",
                                 .countdown = "time1",
                                 .freeGroup = "node2free",
                                 .priceGroup = "node2money"};

// What the countdown reads, which leaves out the second under way: a draw is already free while it reads zero.
std::int64_t waitOf(const GoldOffer& offer) {
    // The last free draw is stored in milliseconds, the rest is in seconds. With a free draw at
    // 1,000,000 ms and a day between, the next is due at second 87,400: at 87,398 this gives 1, at
    // 87,399 it gives 0, and after that it goes negative.
    return global().recruitInfo.*offer.lastFreeTime / 1000 + offer.secondsBetweenFree - getServerTime() - 1;
}

bool isFree(Draw draw) {
    // Token and Ten fall through both halves and so are never free; the ten draw pays its price
    // even while the single master draw costs nothing.
    return (draw == Draw::Expert && waitOf(kExpertOffer) <= 0) || (draw == Draw::Master && waitOf(kMasterOffer) <= 0);
}

std::string_view endpointOf(Draw draw, bool free) {
    switch (draw) {
        case Draw::Token: return endpoint::recruit1;
        case Draw::Expert: return free ? endpoint::recruit2Free : endpoint::recruit2;
        case Draw::Master: return free ? endpoint::recruit3Free : endpoint::recruit3;
        case Draw::Ten: break;
    }
    // Ten leaves the switch and ends here, so `free` makes no difference to it.
    return endpoint::recruit10;
}

std::int64_t tokensOwned() {
    return global().rolesManager().getCountByTid(ItemTid::kRecruitToken);
}

// One draw of the highest tier, or ten.
class MasterChooser : public Popup {
public:
    MasterChooser(Node& owner, std::function<void(Draw)> chosen)
        : Popup("shop/ui_p5_01_06", kRecruitPopupPriority), chosen_(owner.bound(std::move(chosen))) {
        closeOnTapBeside();
        // Read once, when the chooser opens. recruit() asks isFree() again when a draw is chosen,
        // so that later answer decides the payment and the endpoint.
        if (isFree(Draw::Master)) setText("money1", "免费");
        if (const int must5 = global().recruitInfo.must5; must5 > 0) {
            setNumber("must5", must5);
        } else {
            setText("mb2", "");
            setText("mb3", "下次必出");
            node("guarantee").setPosition(kShortGuaranteeAt);
        }
        onTap("one", [this] { choose(Draw::Master); });
        onTap("ten", [this] { choose(Draw::Ten); });
    }

private:
    static constexpr Vec2 kShortGuaranteeAt{-32, 0};  // which keeps the line centred

    void choose(Draw draw) {
        // With a full bag no draw is sent and the chooser stays open behind the dialog. Otherwise
        // the callback goes first, because it is a member of the popup that close() is about to
        // end.
        if (checkHeroBagIsFull(*this)) return;
        chosen_(draw);
        close();
    }

    std::function<void(Draw)> chosen_;
};

class RecruitPage : public View {
public:
    explicit RecruitPage(View& shop) : View("shop/ui_p5_01"), shop_(shop) {
        onOffer("zhaojiang1", [this] { recruit(Draw::Token); });
        onOffer("zhaojiang3", [this] { recruit(Draw::Expert); });
        // This offer does not draw by itself: the chooser hands back Master or Ten, and from there
        // the path is the same as for the other two.
        onOffer("zhaojiang2", [this] { shop_.add<MasterChooser>(*this, [this](Draw draw) { recruit(draw); }); });
        refresh();
        // The change from priced to free comes from time passing, not from a reply, so the page
        // has to look at the clock every second.
        every(1, [this] { refresh(); });
    }

private:
    // The tap sounds only when the bag has room.
    void onOffer(std::string_view name, Callback action) {
        button(name).onTap([this, action = std::move(action)] {
            if (checkBagIsFull(shop_, {BagType::Heroes})) return;
            playSound(sound::kButton);
            action();
        });
    }

    void refresh() {
        setText("zhaomuling", tokensOwnedText());
        showOffer(kExpertOffer);
        showOffer(kMasterOffer);
    }

    void showOffer(const GoldOffer& offer) {
        const std::int64_t wait = waitOf(offer);
        // At exactly 0 the price and a zero countdown still show for one second, although isFree()
        // already lets the draw go free. From -1 on the free group takes over.
        const bool counting = wait >= 0;
        show(offer.freeGroup, !counting);
        show(offer.priceGroup, counting);
        setText(offer.countdown, getTimeString(wait) + "  后免费");
        // This runs every second, so the slot is cleared first; otherwise the badges would pile
        // up.
        Node& slot = emptied(offer.badgeSlot);
        if (counting && global().recruitInfo.*offer.drawCount < offer.drawsWithBadge) slot.add<Sprite>(offer.badge);
    }

    void recruit(Draw draw) {
        // Taken once, so that the payment check and the endpoint agree even if the free time
        // arrives in between. The bag is not checked here: the offer buttons, the chooser and the
        // result popup each do that before they call.
        const bool free = isFree(draw);
        if (!free && !checkCanPay(shop_, draw)) return;
        const HandleKey key =
            draw == Draw::Ten ? (result_ ? kTenDrawAgain : kFirstTenDraw) : (result_ ? kDrawAgain : kFirstDraw);
        request(*this, endpointOf(draw, free), {}, key, [this, draw](const ReplyEnvelope& reply) {
            if (!reply.data.isObject()) return;
            // Comes before the redraws, since refresh() takes the free times, draw counts and
            // tokens from the global data.
            setGlobalData(reply.data);
            TopInit();
            refresh();
            showResult(draw, reply.data["roles"].text());
        });
    }

    void showResult(Draw draw, const std::string& roles) {
        // The popup opens empty and is filled by reload() below, so a first and a repeated draw
        // take the same path. `again` keeps the kind of draw that opened the popup and goes back
        // through recruit(), which checks payment anew.
        if (!result_) {
            const Callback again = [this, draw] { recruit(draw); };
            result_ =
                draw == Draw::Ten ? showRecruitRole10(*this, shop_, again) : showRecruitRole(*this, shop_, draw, again);
        }
        result_->reload(roles);
    }

    View& shop_;
    Handle<DrawResult> result_;  // while it is open, every draw comes from it
};

}  // namespace

bool checkCanPay(Node& parent, Draw draw) {
    // A token draw needs one token, the others their full price: 2679 gold is too little for the
    // ten draw at 2680.
    const bool enough = draw == Draw::Token ? tokensOwned() > 0 : global().playerInfo.gold >= priceOf(draw);
    if (!enough) autoDialog(parent, draw == Draw::Token ? "道具不够" : "金币不够");
    return enough;
}

bool checkHeroBagIsFull(Popup& popup) {
    // The parent is dereferenced, so the popup must already have been added to a node.
    return checkBagIsFull({popup, *popup.parent()}, {BagType::Heroes}, [&popup] { popup.close(); });
}

std::string tokensOwnedText() {
    return fmt::format("当前拥有 {}", tokensOwned());
}

Node* initSelectCardLayer(Node& host, View& shop) {
    // The button belongs to the page just added, so the pointer is good only as long as that page
    // stays in `host`.
    return &host.add<RecruitPage>(shop).button("zhaojiang3");
}

}  // namespace vesk::shop
