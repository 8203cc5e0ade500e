// The reveal of one drawn hero, and the deal of ten.
#include <algorithm>

#include "base/Random.h"
#include "base/Text.h"
#include "data/Cells.h"
#include "data/Tables.h"
#include "engine/Action.h"
#include "screens/hero/Hero.h"
#include "screens/shop/Recruiting.h"
#include "ui/Effects.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"
#include "ui/Tutorial.h"

namespace vesk::shop {
namespace {

// From this many stars on, a card of the ten glows, bursts and shakes the table when it is turned.
constexpr int kRareStar = 5;

// Both popups ask this before they build a RoleInfo, so an id the table lacks never gets that far.
bool isKnownHero(Tid tid) {
    return tables()["roles_config"].find(tid) != nullptr;
}

// Gives the hero's stars.
int showHero(Label& name, Node& pictureHolder, Tid tid) {
    const RoleInfo hero(global(), tid);
    name.setText(hero.getName()).setColor(hero.getNameColor());
    showBody(pictureHolder, tid);
    return hero.getStar();
}

// The timing of one row of stars; the single reveal and the cards each have their own.
struct StarBeat {
    float pitch;
    double first, gap;  // seconds until the first star lands, and between stars
    std::string_view sound;
};

// Every child of the row is treated as a star. Each waits, appears at three times its size and
// shrinks into place in 0.12 s, so `first` must not be below 0.12. In the single reveal the first
// star starts at about 0.55 s and lands at 0.67 s, the second lands at 1 s. On the cards the gap
// of 0.08 s is shorter than the fall, so the falls overlap.
void stampStars(Node& row, int stars, StarBeat beat) {
    constexpr double kFallSeconds = 0.12;
    constexpr float kFallScale = 3;
    showStars(row, stars, {.pitch = beat.pitch, .anchor = anchor::kCentre});
    double landing = beat.first;
    for (Node* star : row.children()) {
        star->setVisible(false).setScale(kFallScale);
        star->run(act::sequence({act::delay(landing - kFallSeconds), act::show(),
                                 act::scaleTo(kFallSeconds, 1).eased(Ease::In),
                                 act::call([sound = beat.sound] { playSound(sound); })}));
        landing += beat.gap;
    }
}

void burstIn(Node& holder) {
    holder.add<Layout>("shop/burst").removeWhenDone();
}

// Shows one hero at a time. Drawing again leaves the popup open, and each result is put in through
// reload.
class SingleResult : public DrawResult {
public:
    SingleResult(View& shop, Draw draw, Callback drawAgain) : DrawResult("shop/ui_p5_01_01"), shop_(shop) {
        // A Master draw shows both Recruit2 and Recruit3; any other draw shows just one of the
        // three.
        show("Recruit1", draw == Draw::Token);
        show("Recruit2", draw != Draw::Token);
        show("Recruit3", draw == Draw::Master);
        setNumber("needmoney", priceOf(draw));

        onTap("chakan", [this] {
            if (isKnownHero(tid_)) showHeroInfo(shop_, tid_);
        });
        onTap("fenxiang", [this] { showSharePanel(shop_); });
        onTap("zhaojiang", [this, drawAgain = std::move(drawAgain)] {
            if (!checkHeroBagIsFull(*this)) drawAgain();
        });
        onTap("tuichu", [this] { close(); });
    }

    void reload(const std::string& roles) override {
        constexpr double kBurstAt = 0.4;  // where the timeline swaps the card for the hero
        constexpr StarBeat kStarBeat{22, 40 / 60.0, 20 / 60.0, "zhaojiangxingji"};
        const int must5 = global().recruitInfo.must5;
        playSound("danchoukapai");
        setText("yongyou", tokensOwnedText());
        setText("mustcount", must5 != 0 ? fmt::format("继续招募 {}次 必出", must5) : "下次必出 ");

        // Text that isn't a number becomes tid 0. For an unknown hero only the name label changes:
        // the method returns before the stars and the animation, and the "chakan" button does
        // nothing.
        tid_ = parseInteger(roles).value_or(0);
        if (!isKnownHero(tid_)) return setText("roleName", "错误武将");
        const int stars = showHero(label("roleName"), node("roleIconNode"), tid_);
        node("starLight").setColor(starColor(stars));
        stampStars(node("showStar"), stars, kStarBeat);
        play("out");
        // The wait hangs on a fresh child of the holder. A reload empties the holder first, so a
        // burst still waiting from the last hero goes with its node.
        Node& flash = emptied("burstNode").add();
        flash.after(kBurstAt, [&flash] { burstIn(flash); });
    }

    void close() override {
        clearHelpResource();
        Popup::close();
        tutorial::spotlightAt({4, 8}, shop_, shop_.button("mainzhenrongbg"));
    }

private:
    View& shop_;
    Tid tid_ = 0;
};

// One of the ten places.
class Card {
public:
    explicit Card(Layout& slot) : slot_(slot) {}

    Button& button() const { return slot_.button("cardBtn"); }
    Tid tid() const { return tid_; }
    bool isFaceDown() const { return faceDown_; }
    bool isRare() const { return stars_ >= kRareStar; }

    // Tid 0 leaves the place empty.
    void deal(Tid tid) {
        // An empty place counts as not face down, so it is hidden, never turned, and doesn't hold
        // back the change of buttons once the real cards are up.
        tid_ = tid;
        faceDown_ = tid != 0;
        slot_.setVisible(faceDown_);
        if (!faceDown_) return;
        stars_ = showHero(slot_.label("roleName"), slot_.node("picture"), tid);
        slot_.sprite("cardFrame").setPicture(cardFrameOf(stars_));
        slot_.hide("glow");
        slot_.play("02");
    }

    // Doesn't check the state itself; callers turn only cards that are face down, or the animation
    // would run again.
    void turn() {
        constexpr StarBeat kStarBeat{9, 0.36, 0.08, sound::kNone};
        faceDown_ = false;
        slot_.show("glow", isRare());
        slot_.play(isRare() ? "03" : "04");
        stampStars(slot_.node("starRow"), stars_, kStarBeat);
        if (isRare()) burstIn(slot_.node("burstNode"));
    }

    // A rare card gives itself away under the finger.
    void setPressed(bool pressed) {
        // Ignored once the card is up, so letting go can't put out the glow that turn() gave a
        // rare card.
        if (faceDown_) slot_.show("glow", pressed && isRare());
    }

private:
    Layout& slot_;
    Tid tid_ = 0;
    int stars_ = 0;
    bool faceDown_ = false;
};

// Deals up to ten cards face down. They are turned one by one by tapping, or all together by a
// button, and leaving or drawing again turns the rest first.
class TenResult : public DrawResult {
public:
    TenResult(View& shop, Callback drawAgain)
        : DrawResult("shop/ui_p5_01_04"), shop_(shop), drawAgain_(std::move(drawAgain)) {
        for (int place = 1; place <= kPlaces; ++place) cards_.emplace_back(layout(fmt::format("role{}", place)));
        // A second loop on purpose: the handlers keep references to the cards, and adding to the
        // vector while they exist could move the cards away from under them.
        for (Card& card : cards_) {
            card.button()
                .on(Button::Event::Down, [&card] { card.setPressed(true); })
                .on(Button::Event::UpOutside, [&card] { card.setPressed(false); })
                .on(Button::Event::Cancel, [&card] { card.setPressed(false); })
                .onTap([this, &card] { cardTapped(card); });
        }
        onAction("yijiankaiqi", sound::kButton, [this] { openCards({}); });
        onAction("fenxiang", sound::kButton, [this] { showSharePanel(shop_); });
        onAction("tuichu", sound::kClose, [this] { openCards([this] { close(); }); });
        // Room for heroes and the means to pay are checked before any card is turned, so a refusal
        // leaves the table as it was.
        onAction("zhaojiang", sound::kButton, [this] {
            if (!checkHeroBagIsFull(*this) && checkCanPay(shop_, Draw::Ten)) openCards(drawAgain_);
        });
    }

    // Unknown heroes are dropped and at most ten are kept, then the order is shuffled a little by
    // a random cut. Places beyond the count are dealt tid 0 and disappear.
    void reload(const std::string& roles) override {
        constexpr int kEarliestCut = 3;
        std::vector<Tid> tids = parseIdList(roles);
        std::erase_if(tids, std::not_fn(isKnownHero));
        const int count = std::min(static_cast<int>(tids.size()), kPlaces);
        tids.resize(count);
        tids = dealingOrder(std::move(tids), director().effectsRandom().between(kEarliestCut, count));
        for (int place = 0; place < kPlaces; ++place) cards_[place].deal(place < count ? tids[place] : 0);

        // Has to follow the deal, since it chooses the buttons by whether a card is face down.
        showButtons();
        hide("xmbtnsNode");
        // Clears a layer that an earlier deal may have left before making the new one. The buttons
        // stay hidden until the dealing animation has ended.
        clearLayer(*this);
        createLayer(*this);
        play("man", [this] {
            clearLayer(*this);
            show("xmbtnsNode");
        });
    }

private:
    static constexpr int kPlaces = 10;

    // While a follow-up waits, a second tap must neither pay twice nor close the popup under the next deal.
    void onAction(std::string_view name, std::string_view tapSound, Callback action) {
        button(name).onTap([this, tapSound, action = std::move(action)] {
            if (followUpPending_) return;
            playSound(tapSound);
            action();
        });
    }

    bool anyFaceDown() const { return std::ranges::any_of(cards_, &Card::isFaceDown); }

    void showButtons() {
        show("btnNode2", anyFaceDown());
        show("btnNode1", !anyFaceDown());
    }

    // A card that is up opens the hero's details; one that is down is turned. The buttons are
    // refreshed after each turn because it may have been the last one.
    void cardTapped(Card& card) {
        constexpr int kShakeStrength = 5;
        constexpr double kShakeTime = 0.7;
        playSound(sound::kButton);
        if (!card.isFaceDown()) return showHeroInfo(shop_, card.tid());
        card.turn();
        showButtons();
        if (!card.isRare()) return;
        playSound("boy_down");
        Shake(node("cards"), kShakeStrength, kShakeStrength, kShakeTime);
    }

    // The follow-up leaves time to look at the cards that this has turned.
    void openCards(const Callback& followUp) {
        // If no card had to be turned, the follow-up runs at once; otherwise it waits 2.5 s, and
        // onAction ignores its buttons meanwhile.
        constexpr double kLookSeconds = 2.5;
        const bool turnsAny = anyFaceDown();
        for (Card& card : cards_) {
            if (card.isFaceDown()) card.turn();
        }
        showButtons();
        if (!followUp) return;
        if (!turnsAny) return followUp();
        followUpPending_ = true;
        after(kLookSeconds, [this, followUp] {
            // Reset before the follow-up, which may start a new deal whose buttons must respond.
            followUpPending_ = false;
            followUp();
        });
    }

    View& shop_;
    Callback drawAgain_;
    std::vector<Card> cards_;
    bool followUpPending_ = false;
};

}  // namespace

// Moves the cards from position `cut` up to position 2 * cut - 3, or to the end if that is nearer,
// in front of the others. Ten cards with cut 4 give 4 5 1 2 3 6 7 8 9 10; with cut 7 the end
// limits the run, giving 7 8 9 10 1 2 3 4 5 6. A cut below 3 or beyond the last card leaves the
// order alone.
std::vector<Tid> dealingOrder(std::vector<Tid> tids, int cut) {
    const int runEnd = std::min(static_cast<int>(tids.size()), 2 * cut - 3);
    if (cut <= runEnd) std::rotate(tids.begin(), tids.begin() + cut - 1, tids.begin() + runEnd);
    return tids;
}

// The popup shows no hero until the caller passes the drawn one to reload. "help4_2" is marked
// done only if the spotlight was really placed.
DrawResult& showRecruitRole(Node& owner, View& shop, Draw draw, Callback drawAgain) {
    SingleResult& popup = shop.add<SingleResult>(shop, draw, PopupOwner(owner).bind(std::move(drawAgain)));
    if (tutorial::spotlightAt({4, 7}, shop, popup.button("tuichu"))) tutorial::markDone("help4_2");
    return popup;
}

// Here too the cards come only with the first reload.
DrawResult& showRecruitRole10(Node& owner, View& shop, Callback drawAgain) {
    return shop.add<TenResult>(shop, PopupOwner(owner).bind(std::move(drawAgain)));
}

}  // namespace vesk::shop
