// A new player's first minutes: a page of story, the scripted battle, a second page, and the start of the first level.
#include "data/Tables.h"
#include "screens/battle/Battle.h"
#include "screens/battle/BuiltInReplays.h"
#include "screens/battle/WaveBattle.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace battle {
namespace {

constexpr std::int64_t kPrologueLevel = 10000;
constexpr Lineup kElders{10006, 10007, 10008, 10009, 10010, 10011};
constexpr HandleKey kFirstLevel = replyKey("LoginIndexScence", 5);
constexpr int kStoryZ = 1000, kStoryPriority = -99999;
constexpr int kToldStoryZ = 1;  // over the scene, but under the loading overlay
constexpr Tid kStandInLeader = 19202;

// Without a login the prologue plays for a stand-in. A loaded player is never replaced, even when their login road
// left the user name empty.
void takeStandInPlayer() {
    Global& state = global();
    if (!state.username.empty() || !state.sessionId.empty()) return;
    state.username = "GM";
    state.playerInfo = PlayerInfo{};
    state.playerInfo.name = "gm";
    state.playerInfo.playerTid = kStandInLeader;
}

// The page ends in black and stays, so that nothing of the old scene flashes up before the next.
Layout& tellStory(PopupOwner owner, std::string_view layout, Callback told) {
    Layout& page = owner.parent.add<Layout>(layout);
    page.setZ(kStoryZ).setTouchHandler({.priority = kStoryPriority});
    page.onTimelineEnd([&page, told = owner.bind(std::move(told))](const std::string&) {
        page.setZ(kToldStoryZ).removeTouchHandler();
        told();
    });
    return page;
}

class PrologueBattle : public WaveBattle {
public:
    PrologueBattle() : WaveBattle({tables()["gameLevels_config"].at(kPrologueLevel), false, kElders, false}) {
        ui().hide("spoils");
        ui().layout("startTips").button("startBtn").onTap([this] { askForFirstLevel(); });
    }

private:
    void bringOnWave() override { wave() == 1 ? announce(false) : enter({.scrollSeconds = 3, .fogSeconds = 0}); }
    bool isBoss(CardSlotId id) const override { return wave() > 1 && slot::isEnemy(id); }
    bool keepsPlaceholders() const override { return false; }

    void fetchReplay() override {
        BattleReplay replay = builtInReplay(prologuedatas(), fmt::format("replay{}", wave()));
        for (ReplayCard& card : replay.cards) {
            if (card.tid == kLeaderPlaceholder) card.tid = global().playerInfo.playerTid;
        }
        fight(std::move(replay));
    }

    void waveEnded(bool) override {
        if (!isLastWave()) return nextWave();
        story_ = tellStory({*this, runningScene()}, "battle/Text_Anim_02", [this] { askForFirstLevel(); });
    }

    void askForFirstLevel() {
        constexpr int kEasiest = 1;
        const auto started = [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            if (!pveResponse(reply, kEasiest)) offerToAskAgain();
        };
        request(*this, endpoint::insertNormalWroldProcess, {{"worldId", 1}, {"levelId", 1}, {"difficulty", kEasiest}},
                kFirstLevel, started, {.failed = [this] { offerToAskAgain(); }});
    }

    void offerToAskAgain() {
        story_.remove();
        ui().show("startTips");
        ui().layout("startTips").play("on");
    }

    Handle<Node> story_;
};

}  // namespace
}  // namespace battle

void startPrologue() {
    tutorial::moveTo({1, 1});
    playMusic("music3.mp3");
    battle::tellStory(runningScene(), "battle/Text_Anim", [] {
        switchScene(scene::kPrologue, [](Node& parent) {
            battle::takeStandInPlayer();
            parent.add<battle::PrologueBattle>();
        });
    });
}

}  // namespace vesk
