// The treasure grab: a carousel of treasures with the pieces held of each, combining, and the truce.
#include <algorithm>

#include "engine/Action.h"
#include "screens/pvp/Grab.h"
#include "screens/pvp/Pvp.h"
#include "screens/treasure/Treasures.h"
#include "ui/Bars.h"
#include "ui/Effects.h"
#include "ui/Icons.h"
#include "ui/RowList.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk {
namespace pvp {
namespace {

// Each request of this screen has its own key, made from the scene's name and a number.
constexpr HandleKey kGrabData = replyKey("GrabScene", 1), kTruce = replyKey("GrabScene", 4),
                    kCombine = replyKey("GrabScene", 5);
constexpr int kSwipePriority = kMenuPriority + 1;  // after the screen's buttons and popups, before the cards' buttons
constexpr double kSlideSeconds = 0.2;
// These bound the card layouts: the number of pieces is clamped to them and becomes the end of the
// layout's name.
constexpr int kFewestSlots = 3, kMostSlots = 6;
constexpr Tid kTutorialTreasure = 62310;
// Counted from zero, so slotOf turns 2 into "slot3".
constexpr int kTutorialSlot = 2;

Layout& slotOf(const Layout& card, int index) {
    return card.layout(fmt::format("slot{}", index + 1));
}

// Shows the treasures of one kind as a row of cards with a strip of heads, both rebuilt by
// showPanel from pieces_. Replies enter through merge, which stores pieces and truce but draws no
// cards, so whoever needs new cards calls showPanel afterwards. The kind, the last card of each
// kind and the truce time live in the shared grab state.
class GrabScene : public Screen {
public:
    GrabScene() : Screen("pvp/ui_p4_01") {
        // The flag is read and cleared in one step, so the kind is kept for a single return from
        // battle; any other entry starts with the horses.
        if (!std::exchange(state_.backFromBattleScene, false)) state_.kind = TreasureKind::Horses;
        state_.noWarLeftTime = 0;
        state_.npcTables.clear();
        onEntered([this] {
            request(*this, endpoint::getPlunderData, {}, kGrabData, [this](const ReplyEnvelope& reply) {
                merge(reply.data);
                initDis();
                guide();
            });
        });
        // This does not wait for the reply with the pieces; openAttackList hands the list a
        // callback that can deliver them itself.
        if (state_.gapSceneShowAtkList) openAttackList();
        // The tick may start before a truce is known, because udpateStep does nothing until merge
        // has set a positive time.
        every(1, [this] { udpateStep(); });
    }

private:
    // The pieces and the truce are no part of the player's state: only this screen keeps them.
    void merge(const Json& data) {
        setGlobalData(data);
        TopInit();
        takePieces(data);
        // A reply without a truce leaves a running countdown alone. Otherwise the end comes in
        // milliseconds and the server's time in seconds: an end of 5,090,000 at server time 5,000
        // leaves 90 seconds.
        if (!data["noWar"].present()) return;
        // The text waits for the next tick; only a truce that has already ended is taken away at once.
        state_.noWarLeftTime = data["noWar"]["noWarTime"].number() / 1000 - static_cast<double>(getServerTime());
        if (state_.noWarLeftTime > 0) return;
        showTruceTime(*this, 0);
        if (attackList_) showTruceTime(*attackList_, 0);
    }

    // Counts down locally between replies. The step from 1 to 0 still shows the 0, and the next
    // tick stops at the check above the subtraction.
    void udpateStep() {
        if (state_.noWarLeftTime <= 0) return;
        state_.noWarLeftTime -= 1;
        showTruceTime(*this, state_.noWarLeftTime);
        if (attackList_) showTruceTime(*attackList_, state_.noWarLeftTime);
    }

    // An array replaces the whole set of pieces; a reply without one keeps what is held.
    void takePieces(const Json& data) {
        if (data["cardTreasurePieces"].isArray()) pieces_ = readPieces(data["cardTreasurePieces"]);
    }

    // No control does anything before the pieces are known.
    void initDis() {
        // The tab's index is cast straight to TreasureKind, so the order of these two names has to
        // match the values of that enum.
        kinds_.emplace(*this, std::vector<std::string>{"bookGrabBtn", "horseGrabBtn"}, [this](int tab) {
            playSound(sound::kTab);
            state_.kind = static_cast<TreasureKind>(tab);
            showPanel();
        });
        kinds_->mark(static_cast<int>(state_.kind));
        onTap("combineBtn", [this] { combine(); });
        onTap("notFightBtn", [this] { showNotFightPanel(*this, std::bind_front(&GrabScene::buyTruce, this)); });
        onTap("backBtn", [] { switchScene(scene::kPvp); });
        // Must come before showPanel: it may shrink the swipe area, whose height sets the scale of
        // the cards, and it sets the cards' height on screen, which showCard then keeps.
        listenForSwipes();
        showPanel();
    }

    // Needs showPanel to have run, since it reads the first treasure and its card. The piece
    // button is pointed at only when the first card shows the tutorial's treasure.
    void guide() {
        const bool showsIt = treasures_.front() == kTutorialTreasure;
        tutorial::spotlightAt({8, 3}, *this, showsIt ? &slotOf(card(0), kTutorialSlot).button("pieceBtn") : nullptr);
        tutorial::spotlightAt({8, 8}, *this, button("combineBtn"));
        guideToLineup();
        if (tutorial::at({8, 15})) tutorial::finish();
    }

    void guideToLineup() { tutorial::spotlightAt({8, 10}, *this, button("mainzhenrongbg")); }

    // The cards

    int& cardIndex() { return state_.lastCard[state_.kind]; }
    // The tag is the index that addCard gave, so the index must belong to a card of the present
    // panel. The cast holds because addCard adds nothing but layouts.
    Layout& card(int index) const { return static_cast<Layout&>(*cards_.childByTag(index)); }

    // The order matters: cards, heads and the limit in showCard all depend on treasures_, and the
    // heads can follow only once showCard has settled the index. Zero seconds places everything
    // without a slide.
    void showPanel() {
        treasures_ = getTreasureByPieces(state_.kind, pieces_);
        cards_.removeAllChildren();
        for (int index = 0; index < std::ssize(treasures_); ++index) addCard(index);
        initHeadScroll();
        showCard(cardIndex(), 0);
        followCardWithHeads(0);
    }

    void addCard(int index) {
        constexpr float kLargestScale = 1.1f;
        const Tid treasure = treasures_[index];
        const std::vector<Tid> recipe = recipeOf(treasure);
        const int pieces = static_cast<int>(recipe.size());
        // A recipe of 2 pieces takes the layout ending in 3, and one of 8 takes the layout ending
        // in 6; the loop below then fills 2 and 6 slots.
        auto& card = cards_.add<Layout>(fmt::format("pvp/ui_p4_02_{}", std::clamp(pieces, kFewestSlots, kMostSlots)));
        // Cards lie one window width apart, which is the distance showCard moves their parent for
        // each index.
        card.setTag(index).setPosition(index * windowSize().width, 0);
        // Fits the card to the area's height without passing the limit: 304 over 400 gives 0.76,
        // while 304 over 250 would give 1.216 and becomes 1.1.
        card.setScale(std::min(kLargestScale, node("swipeArea").size().height / card.size().height));
        keepLegible(card);  // the piece counters and the name stay readable on a short screen
        showName(card.label("name"), treasure);
        showBody(card.node("body"), treasure);
        onCardTap(card.button("checkBtn"), [this, treasure] { getObjDetailByTid(treasure, *this); });

        for (int place = 0; place < std::min(pieces, kMostSlots); ++place) {
            const Tid piece = recipe[place];
            const int held = countOf(pieces_, piece);
            Layout& slot = slotOf(card, place);
            showIcon(slot.node("icon"), piece, true, held == 0);
            slot.setNumber("count", held);
            slot.show("glow", held > 0);
            // The number held is copied when the card is built, so it is renewed only when
            // showPanel builds the cards again.
            onCardTap(slot.button("pieceBtn"), [this, piece, held] {
                // Stored before the panel opens, because openAttackList takes no argument that
                // could name the piece.
                state_.currentSelectPieceId = piece;
                showPiecesInfo(*this, piece, held, [this] { openAttackList(); });
            });
        }
    }

    // A card's button moves with the finger, so a swipe ends inside it too.
    void onCardTap(Button& control, Callback action) {
        control.setTouchPriority(kSwipePriority + 1);
        control.on(Button::Event::Down, [this] { isTouchMove_ = false; });
        control.onTap([this, action = std::move(action)] {
            // The swipe handler has the earlier priority, so endSwipe has already decided whether
            // this touch travelled too far to be a tap.
            if (isTouchMove_) return;
            playSound(sound::kButton);
            action();
        });
    }

    void showCard(int index, double seconds) {
        // Writes to the shared state, so the card is remembered for its kind. With 5 cards, a
        // swipe past the last asks for 5 and gets 4, and the card slides back.
        cardIndex() = std::clamp(index, 0, static_cast<int>(treasures_.size()) - 1);
        for (int head = 0; head < std::ssize(treasures_); ++head) {
            // A head without a cell on show is skipped; the fill function in initHeadScroll marks
            // it when its cell appears.
            if (View* cell = rowAt(heads_, head)) markHead(*cell, head);
        }
        const Vec2 from = cards_.position(), to{-cardIndex() * windowSize().width, from.y};
        // An unfinished slide would otherwise go on pulling the cards towards its old target.
        cards_.stopAllActions();
        if (seconds == 0) {
            cards_.setPosition(to);
            return;
        }
        // Speeds up to the midpoint and slows down after it. From -640 to -1280 in 0.2 seconds, it
        // passes -960 after 0.1.
        cards_.run(act::sequence({act::moveTo(seconds / 2, (from + to) * 0.5f).eased(Ease::ExponentialIn),
                                  act::moveTo(seconds / 2, to).eased(Ease::ExponentialOut)}));
    }

    void listenForSwipes() {
        // The same band at every height, measured from the bottom of the screen; the cards stay inside it, so that
        // all of a card can be swiped on a tall screen too.
        constexpr float kSwipeBandTop = 304;
        Node& area = node("swipeArea");
        // With the area's bottom at 40 the room is 264: a height of 300 is cut to 264 and the
        // cards are set at 132. A lower area is left as it is.
        if (const float room = kSwipeBandTop - area.worldBox().y; area.size().height > room) {
            area.setSize({area.size().width, room});
            cards_.setPosition({cards_.position().x, room / 2});
        }
        const auto began = [this](const Touch& touch) {
            if (touch.position.y > kSwipeBandTop) return false;
            // Lets the finger take hold of cards that are still sliding.
            cards_.stopAllActions();
            return true;
        };
        const auto moved = [this](const Touch& touch) {
            cards_.setPosition(cards_.position() + Vec2{touch.delta().x, 0});
        };
        const auto ended = std::bind_front(&GrabScene::endSwipe, this);
        area.setTouchHandler({kSwipePriority, false, began, moved, ended, ended});
    }

    void endSwipe(const Touch& touch) {
        constexpr float kSquaredTapTravel = 25;
        // At a width of 600 the card turns beyond 100: a travel of 120 to the right shows the
        // previous card, 120 to the left the next, and 50 slides back to the same one.
        const float travel = touch.travel().x, turning = windowSize().width / 6;
        // Compares squares, so the limit is a distance of 5 in any direction: a travel of 3 by 4
        // counts as a move, 3 by 3 still as a tap.
        isTouchMove_ = touch.travel().squaredLength() >= kSquaredTapTravel;
        showCard(cardIndex() + (travel > turning ? -1 : travel <= -turning ? 1 : 0), kSlideSeconds);
        followCardWithHeads(kSlideSeconds);
    }

    // The strip of heads

    void initHeadScroll() {
        const auto fill = [this](View& cell, int index) {
            showIcon(cell.node("icon"), treasures_[index]);
            markHead(cell, index);
        };
        // A tapped head changes the card but does not scroll the strip, unlike a swipe.
        showRows(heads_, "pvp/treasure_head", static_cast<int>(treasures_.size()), fill,
                 {.tapped = [this](int index) { showCard(index, kSlideSeconds); }});
    }

    void markHead(View& cell, int index) {
        cell.show("mask", index != cardIndex());
        cell.show("chosen", index == cardIndex());
    }

    // Needs the strip to be filled, as the width of one head is its content length divided by the
    // number of treasures: 800 for 8 heads gives 100.
    void followCardWithHeads(double seconds) {
        const float cell = heads_.contentLength() / static_cast<float>(treasures_.size());
        const float offset = headStripOffset(heads_.offset(), cardIndex(), cell);
        if (seconds == 0) return heads_.setOffset(offset);
        heads_.scrollTo(offset, seconds);
    }

    // Actions

    void openAttackList() {
        // Storing pieces and redrawing are separate, so the list can deliver new pieces without
        // the cards changing under it. The handle is kept so that the truce countdown reaches the
        // list too.
        attackList_ = showAtkList(*this, {.takePieces = [this](const Json& data) { takePieces(data); },
                                          .redrawCards = [this] { showPanel(); }});
    }

    // The panel chooses the path; merge starts the countdown if the reply holds a truce.
    void buyTruce(std::string_view path) {
        request(*this, path, {}, kTruce, [this](const ReplyEnvelope& reply) { merge(reply.data); });
    }

    void combine() {
        const Tid treasure = treasures_[cardIndex()];
        Query query{{"tid", treasure}};
        for (const Tid needed : recipeOf(treasure)) {
            const auto piece = std::ranges::find(pieces_, needed, &TreasurePieceRecord::tid);
            // The first missing piece ends the attempt before anything is sent.
            if (piece == pieces_.end()) return autoDialog(*this, "碎片不全,请收集");
            // The server gets the id of the held record, not the kind of piece that the recipe
            // names.
            query.add("ids", piece->id);
        }
        createLayer(*this);
        auto& effect = card(cardIndex()).node("effect").add<Layout>("pvp/ui_p4_02_7_01");
        // The request goes out only after the effect has ended. The treasure and query are
        // captured, so the reply is handled for this treasure whatever card is then in front.
        effect.removeWhenDone([this, treasure, query] {
            clearLayer(*this);
            request(*this, endpoint::updatePieces, query, kCombine,
                    [this, treasure](const ReplyEnvelope& reply) { combined(reply.data, treasure); });
        });
    }

    void combined(const Json& data, Tid treasure) {
        if (!data.isObject()) return;
        // Comes before showPanel, which would otherwise draw the counts from before the combining.
        merge(data);
        showTreasuresInfo(*this, treasure, kNoId, {}, [this] { guideToLineup(); });
        showPanel();
    }

    GrabState& state_ = grabState();
    Node& cards_ = node("cardParent");
    TableView& heads_ = tableView("heads");
    // Empty until initDis, which makes the tabs once the first reply has brought the pieces.
    std::optional<TabStrip> kinds_;
    Handle<Popup> attackList_;
    Pieces pieces_;               // of both kinds
    std::vector<Tid> treasures_;  // of the kind on show, one a card
    bool isTouchMove_ = false;
};

}  // namespace
}  // namespace pvp

void grapSceneInit(Node& parent) {
    parent.add<pvp::GrabScene>();
}

// A const at namespace level is local to its source file, so other scenes can use the same name
// for theirs.
const SceneEntry entry{scene::kGrab, grapSceneInit};

}  // namespace vesk
