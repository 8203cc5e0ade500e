// A fight between players: its battle, and the win and loss panels that follow it.
#include "data/Cells.h"
#include "data/Tables.h"
#include "screens/battle/Battle.h"
#include "screens/battle/BattleStage.h"
#include "screens/battle/ResultPanels.h"
#include "screens/camp/Camp.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace battle {
namespace {

constexpr int kBoxes = 3;
constexpr int kWinPanelZ = 1000, kAlertZ = 10000;
constexpr int kGrabChapter = 8, kAboveSpotlight = -2000;
// Three steps in a row. `opened` or `choose`, whichever comes first, leaves the first step; the
// spotlight on the confirm button belongs to the second; at the third a tap on a box shows no
// details.
constexpr tutorial::Step kPanelOpens{kGrabChapter, 6}, kBoxesLit{kGrabChapter, 7}, kConfirmLit{kGrabChapter, 8};

// The replay is copied out of the handoff, not moved, so the same fight can be played again from
// the panel. The forces are captured by value, so the opening callback does not depend on the
// handoff's lifetime.
GivenBattle battleOf(const PvpBattleHandoff& handoff, std::function<void(Node&)> onEnd) {
    const auto showFirstMove = [own = handoff.fight.force1, other = handoff.fight.force2](Node& root) {
        showPVPFirst(root, own, other);
    };
    return {.replay = handoff.fight.replay,
            .enemyName = handoff.otherName,
            .onBegin = showFirstMove,
            .onEnd = std::move(onEnd)};
}

// Fills in what a win and a loss show alike and binds the replay and confirm buttons. It holds its
// own handoff, since both outlast the battle that led here.
class PvpPanel : public Popup {
protected:
    PvpPanel(std::string_view layout, std::string_view replayButton, PvpBattleHandoff handoff)
        : Popup(layout, kMenuPriority), handoff_(std::move(handoff)) {
        setText("myNameText", global().playerInfo.name);
        setText("otherNameText", handoff_.otherName);
        setText("myFightText", std::to_string(handoff_.fight.force1));
        setText("otherFightText", std::to_string(handoff_.fight.force2));
        setText("moneyText", std::to_string(handoff_.reward["money"].integer()));
        // The reward is a rate for each level: 5 at level 12 shows 60. Widening to 64 bits first
        // keeps the product from overflowing an int.
        setText("expText", std::to_string(std::int64_t{handoff_.reward["exp"].smallInteger()} * handoff_.levelBefore));
        onTap(replayButton, [this] { playAgain(); });
        onTap("sureBtn", [this] {
            clearHelpResource();
            close();
            // Goes home only when `onConfirm` has not started a scene switch itself.
            leaveFight(handoff_.onConfirm);
        });
    }

    const PvpBattleHandoff handoff_;

private:
    // The panel is hidden, not closed, and shown again when the replay ends. A box already chosen
    // therefore stays chosen, and `showPvpResult` does not run a second time.
    void playAgain() {
        setVisible(false);
        battleSceneInitAdv(*parent(), battleOf(handoff_, bound([this](Node&) {
                                                   endFight(handoff_.fight.replay.win);
                                                   setVisible(true);
                                               })));
    }
};

class PvpLossPanel : public PvpPanel {
public:
    explicit PvpLossPanel(const PvpBattleHandoff& handoff)
        : PvpPanel("battle/war_Settlement_04", "replayBtn", handoff) {
        setZ(kResultZ);
        whatToDo(*this);
        // An id of 0 means there is no lineup to ask for, so the button is disabled.
        const std::int64_t opponentId = handoff.fight.opponentId;
        onTap("checkTeamBtn", [this, opponentId] {
            showPlayerLineup(*parent()->parent(), opponentId);
        }).setEnabled(opponentId != 0);
    }
};

// The player picks one of three boxes. Whichever it is, it holds the first reward.
class PvpWinPanel : public PvpPanel {
public:
    PvpWinPanel(const PvpBattleHandoff& handoff, std::vector<IdCount> rewards)
        : PvpPanel("battle/war_Settlement_03", "replayBattleBtn", handoff), rewards_(std::move(rewards)) {
        setZ(kWinPanelZ);
        // At this tutorial step the confirm button and the boxes get a priority of their own,
        // because the panel is about to be highlighted; otherwise they sit one below the menu's.
        const int priority = tutorial::at(kPanelOpens) ? kAboveSpotlight : kMenuPriority - 1;
        button("sureBtn").setTouchPriority(priority);
        for (int number = 1; number <= kBoxes; ++number) {
            box(number).play("04");
            button(fmt::format("selectBtn_{}", number)).onTap([=, this] { tapBox(number); }).setTouchPriority(priority);
        }
        showGrabOutcome();
        onTimelineEnd([this](const std::string&) { opened(); });
    }

private:
    Layout& box(int number) const { return layout(fmt::format("box{}", number)); }
    Node& spotlightParent() const { return *parent()->parent(); }

    // Outside a grab all three texts are hidden. In a grab either the two success texts or the
    // failure text is shown.
    void showGrabOutcome() {
        const bool isGrab = handoff_.pieceTid != 0, tookPiece = isGrab && handoff_.reward["success"].integer() == 1;
        show("sucessTextTips", tookPiece);
        show("sucessTextContent", tookPiece);
        show("failedTextContent", isGrab && !tookPiece);
        if (const ConfigRow* piece = tables()["treasurePieces_config"].find(handoff_.pieceTid)) {
            setText("sucessTextContent", piece->text("name"));
        }
    }

    void opened() {
        // A box can be tapped before the panel's own timeline ends; starting the flash then would
        // play over the opened boxes.
        if (chosen_) return;
        pvpResultJump(1);
        if (!tutorial::at(kPanelOpens)) return;
        highLightArea(spotlightParent(), node("boxBg"));
        tutorial::advance();
    }

    // The boxes flash in turn. Opening them replaces the flash, which ends the round.
    void pvpResultJump(int number) {
        box(number).play("03", [this, number] {
            box(number).play("04");
            // Goes round 1, 2, 3 and back to 1.
            pvpResultJump(number % kBoxes + 1);
        });
    }

    // The first tap chooses; later taps show the details of the reward in that box. The index fits
    // because `choose` has put the rewards in box order.
    void tapBox(int number) {
        if (!chosen_) return choose(number);
        if (!tutorial::at(kConfirmLit)) getObjDetailByTid(rewards_[number - 1].id, *parent());
    }

    // The rotation moves the first reward to the chosen box and shifts those before it one place
    // down. Rewards A, B, C become B, C, A for box 3 and B, A, C for box 2; for box 1 nothing
    // moves.
    void choose(int chosen) {
        // Set before anything else, so every later tap asks for details and the rewards are
        // rotated only once.
        chosen_ = true;
        playSound(sound::kButton);
        button("sureBtn").setEnabled(true);
        button("replayBattleBtn").setEnabled(true);
        setText("hint", "奖励已收入囊中");

        // From here on the rewards stand in the order of the boxes.
        std::rotate(rewards_.begin(), rewards_.begin() + 1, rewards_.begin() + chosen);
        for (int number = 1; number <= kBoxes; ++number) {
            const IdCount& reward = rewards_[number - 1];
            showName(label(fmt::format("boxName_{}", number)), reward.id);
            showIcon(box(number).node("icon"), reward.id);
            box(number).setText("count", std::to_string(reward.count));
            box(number).play("01");
        }
        // Starts the chosen box's opening again, this time with a follow-up that sets it apart
        // from the other two.
        box(chosen).play("01", [this, chosen] { box(chosen).play("02"); });

        if (tutorial::at(kPanelOpens)) tutorial::advance();  // chosen before the boxes were lit
        tutorial::spotlightAt(kBoxesLit, spotlightParent(), button("sureBtn"));
    }

    std::vector<IdCount> rewards_;
    bool chosen_ = false;
};

// Either button of the alert leads on: there is nothing else to do on this screen.
void reportBadReward(Node& root, Callback leave) {
    // The alert gets a host node of its own, so an empty host means the alert has been closed.
    // This needs `showAlter` to add it at once, or the first update would already lead away.
    Node& host = root.add().setZ(kAlertZ);
    showAlter(host, "服务器传过来奖励错误");
    host.onUpdate([&host, leave = std::move(leave)](double) {
        if (!host.children().empty()) return;
        host.removeFromParent();
        leaveFight(leave);
    });
}

void showPvpWinResult(Node& root, const PvpBattleHandoff& handoff) {
    auto rewards = parseRewards(handoff.reward["reward"].text());
    // The panel indexes one reward for each box, so any count but three goes to the alert instead.
    if (rewards.size() != kBoxes) return reportBadReward(root, handoff.onConfirm);

    root.add<PvpWinPanel>(handoff, std::move(rewards));
    if (tutorial::inChapter(kGrabChapter)) tutorial::markDone("help8");
    // The level is compared with the one from before the fight, so the level-up shows only when it
    // has changed.
    if (global().playerInfo.getLevel() != handoff.levelBefore) showUplevel(root);
}

void showPvpResult(Node& root, const PvpBattleHandoff& handoff) {
    const bool won = handoff.fight.replay.win;
    endFight(won);
    if (won) return showPvpWinResult(root, handoff);
    root.add<PvpLossPanel>(handoff);
}

}  // namespace
}  // namespace battle

void startPvpBattle(PvpBattleHandoff handoff) {
    // Clears the level id that a campaign fight leaves in the global state.
    global().battleLevelId = 0;
    // The handoff is captured by value, because the result is shown long after this function has
    // returned.
    startGivenBattle(battle::battleOf(handoff, [handoff](Node& root) { battle::showPvpResult(root, handoff); }));
}

}  // namespace vesk
