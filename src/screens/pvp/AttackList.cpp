// The four opponents from whom a treasure piece may be robbed, once or several times over.
#include "data/PvpRules.h"
#include "data/Tables.h"
#include "screens/pvp/Grab.h"
#include "ui/BagCheck.h"
#include "ui/Bars.h"
#include "ui/RowList.h"
#include "ui/Tutorial.h"

namespace vesk::pvp {
namespace {

constexpr HandleKey kOpponents = replyKey("GrabScene", 2), kRobbery = replyKey("GrabScene", 3);
constexpr std::uint8_t kBackdropAlpha = 200;
constexpr int kNoFight = 2, kTargetHasTruce = 3;  // a robbery's `msg`
constexpr tutorial::Step kChooseOpponent{8, 5};

// Integer division drops energy that does not pay for one more robbery, and `kMostRobberies` caps
// the result. Too little energy gives 0, which the button then shows; robSeveral checks the energy
// before it sends that count.
int robberiesAfforded() {
    return std::min(kMostRobberies, global().playerInfo.energy2 / kPvpFightEnergy);
}

// Its rows come from `state_.opponents`, filled either by a fresh draw or by what was left there
// before a battle. A single robbery leads through robbed into a battle scene, while several at
// once are settled in robbedSeveral without one.
class AttackList : public Popup {
public:
    AttackList(Node& screen, RobberyListener listener)
        : Popup("pvp/ui_p4_02_11", kMenuPriority, kBackdropAlpha), screen_(screen), listener_(std::move(listener)) {
        onTap("backBtn", [this] { close(); });
        onTap("changeAtkListBtn", [this] { askForOpponents(); });
        onTimelineEnd([this](const std::string&) {
            hasOpened_ = true;
            guideToTopRow();
        });
        // The energy and the number of robberies stand as they were when the list opened, for as long as it is open;
        // the truce left comes with the screen's next tick.
        setText("energyText", energyText());

        // exchange clears the flag as it reads it, so a list opened later asks the server again.
        // The offset is set after the rows are in, since it belongs to the filled list.
        if (std::exchange(state_.gapSceneShowAtkList, false)) {
            showOpponents();
            list_.setOffset(state_.atkListViewOffset);
        } else {
            askForOpponents();
        }
    }

private:
    void askForOpponents() {
        request(*this, endpoint::plunderQueryPlayers, {{"id", piece_}}, kOpponents, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            // At this tutorial step the reply's players are ignored, so drawOpponents fills all
            // four rows with computer opponents and the guided tap cannot run into the truce
            // question.
            const Json::Array players = tutorial::at(kChooseOpponent) ? Json::Array{} : reply.data["players"].items();
            state_.opponents =
                drawOpponents(players, global().playerInfo.getLevel(), state_.npcTables, client().services.random);
            showOpponents();
        });
    }

    void showOpponents() {
        showRows(list_, "pvp/ui_p4_02_10", state_.opponents, std::bind_front(&AttackList::setAtkListPlayer, this),
                 {.firstAtBottom = true});
        guideToTopRow();
    }

    void setAtkListPlayer(View& row, const GrabOpponent& opponent) {
        const ConfigRow& rates = tables()["treasureRates_config"].at(piece_);
        row.setText("name", opponent.name);
        row.setText("level", fmt::format("Lv.{}", opponent.level));
        // The rate depends on the piece and on whether the opponent is a player, so all computer
        // opponents in the list show the same word.
        row.setText("chance", std::string(chanceWord(rates.number(opponent.isPlayer ? "playerRate" : "npcRate"))));
        showHeads(row, opponent.heroes);
        if (!robberies_) robberies_ = robberiesAfforded();
        row.setText("itemAtkCountBtn", fmt::format("抢夺{}次", *robberies_));
        // The opponent is copied into the handler, because a new draw replaces `state_.opponents`.
        row.onTap("itemAtkBtn", [this, opponent] { robOnce(opponent); });
        // Robbing several times is offered for computer opponents alone. The handler passes no
        // opponent, as that request carries just the count and the piece.
        row.onTap("itemAtkCountBtn", [this] { robSeveral(); }).setVisible(!opponent.isPlayer);
    }

    void guideToTopRow() {
        // The first row lies at the bottom, so the top one has the last index, 3. Both the end of
        // the opening animation and the arrival of rows call this; whichever comes second finds
        // `hasOpened_` set and a row present, and places the spotlight.
        View* top = rowAt(list_, kGrabOpponents - 1);
        if (hasOpened_ && top) tutorial::spotlightAt(kChooseOpponent, *this, top->button("itemAtkBtn"));
    }

    // One robbery

    void robOnce(const GrabOpponent& opponent) {
        if (!checkFightEnergy(screen_) || checkBagIsFull(screen_)) return;
        // The player's own truce matters only against other players: robbing one would end it,
        // hence the question first. Computer opponents go straight to the request.
        if (!opponent.isPlayer || state_.noWarLeftTime <= 0) return sendRobbery(opponent);
        showAlter({*this, screen_}, "免战期间内抢夺其他玩家将会解除免战时间，是否继续抢夺？",
                  [this, opponent] { sendRobbery(opponent); });
    }

    void sendRobbery(const GrabOpponent& opponent) {
        state_.atkListViewOffset = list_.offset();
        // The name is copied because the reply comes after this call has returned.
        const auto answered = [this, name = opponent.name](const ReplyEnvelope& reply) { robbed(reply.data, name); };
        if (opponent.isPlayer) {
            request(*this, endpoint::plunderPlayer, {{"atkId", opponent.id}}, kRobbery, answered);
        } else {
            request(*this, endpoint::plunderNPC, {{"npcId", opponent.id}, {"id", piece_}}, kRobbery, answered);
        }
    }

    void robbed(const Json& data, const std::string& opponentName) {
        // Read before the merge, so anything battleIn takes from the global state is still as it
        // was before the reply. The merge and TopInit then run for a refusal too.
        auto battle = battleIn(data, opponentName, scene::kGrab);
        setGlobalData(data);
        TopInit();
        const std::int64_t refusal = data["msg"].integer();
        if (refusal == kTargetHasTruce) return autoDialog(screen_, "目标玩家已开免战");
        if (refusal == kNoFight || !battle) return;

        // A won fight can still miss the piece: with `win` true and `success` 0 this is false, and
        // the list opens again after the battle.
        const bool tookPiece = battle->fight.replay.win && battle->reward["success"].integer() == 1;
        battle->pieceTid = piece_;
        // Wraps the way back that battleIn supplied. The flags are set before `goBack` runs, since
        // the screen it builds reads them. The handler looks the state up afresh and holds no
        // pointer to this popup.
        battle->onConfirm = [tookPiece, goBack = battle->onConfirm] {
            GrabState& state = grabState();
            state.backFromBattleScene = true;
            state.gapSceneShowAtkList = !tookPiece;
            goBack();
            // A way back that a level gate refused built no screen to read them, and the next visit is a fresh one.
            if (!isSwitchingScene()) state.backFromBattleScene = state.gapSceneShowAtkList = false;
        };
        startPvpBattle(std::move(*battle));
    }

    // Several robberies

    void robSeveral() {
        // Unlike robOnce, too little energy closes the list here; a full bag leaves it open.
        if (!checkFightEnergy(screen_)) return close();
        if (checkBagIsFull(screen_)) return;
        request(*this, endpoint::plunderNPC2, {{"count", robberies_.value_or(0)}, {"id", piece_}},
                [this](const ReplyEnvelope& reply) { robbedSeveral(reply.data); });
    }

    void robbedSeveral(const Json& data) {
        // Taken before setGlobalData, which may raise the level; compared afterwards to decide on
        // the level-up popup.
        const int levelBefore = global().playerInfo.getLevel();
        close();
        listener_.takePieces(data);
        setGlobalData(data);
        TopInit();
        if (global().playerInfo.getLevel() > levelBefore) showUplevel(screen_);

        const Json::Array& rewards = data["rewards"].items();
        if (rewards.empty()) return listener_.redrawCards();
        // The cards are redrawn when the player taps the result popup's button. With no rewards
        // there is no such popup, so the line above redraws them at once.
        createQiang10cijiesuan(screen_, rewards, listener_.redrawCards);
    }

    // Dialogs and results open here and not on the list, as robbedSeveral shows them after the
    // list has been closed.
    Node& screen_;
    const RobberyListener listener_;
    // Must stay declared above `piece_`, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    GrabState& state_ = grabState();
    const Tid piece_ = state_.currentSelectPieceId;
    TableView& list_ = tableView("list");
    std::optional<int> robberies_;  // counted when the first row is filled
    bool hasOpened_ = false;
};

}  // namespace

Popup& showAtkList(PopupOwner owner, RobberyListener listener) {
    listener.takePieces = owner.bind(std::move(listener.takePieces));
    listener.redrawCards = owner.bind(std::move(listener.redrawCards));
    return owner.parent.add<AttackList>(owner.parent, std::move(listener));
}

}  // namespace vesk::pvp
