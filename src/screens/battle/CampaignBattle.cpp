// A campaign fight from its start to its settlement: one report to the server for each wave, the result panel, the
// claim, and the way back.
#include "data/Tables.h"
#include "screens/battle/Battle.h"
#include "screens/battle/ResultPanels.h"
#include "screens/battle/WaveBattle.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace battle {
namespace {

// Skipping is open to any player from this level up, whatever has been cleared.
constexpr int kSkipVipLevel = 8;
// Both ends of an id range are left out where it is tested: elite ids run from 30001 to 39999 and
// special ones from 40001 to 49999.
constexpr std::int64_t kEliteIds = 30000, kSpecialIds = 40000, kIdsOfAKind = 10000;
constexpr int kAccepted = 1;

// `level` refers to the row in the config table, so copying a Fight copies the reference and not
// the row.
struct Fight {
    const ConfigRow& level;
    FightKind kind;
    int difficulty;
    std::string processId;  // the server's token for this fight
    bool isFirst;
};

int storedStars(const ConfigRow& level) {
    return global().levelInfos.getLevelStarNum(level.integer("worldId"), level.integer("levelId"));
}

// Why the fight may not be skipped just now; empty when it may.
std::string skipRefusal(const Fight& fight) {
    // This test comes first, so none of the later conditions can refuse such a player.
    if (global().playerInfo.vip >= kSkipVipLevel) return "";
    if (fight.kind == FightKind::Normal) {
        // With 2 stars stored, difficulties 1 and 2 may be skipped and 3 is refused.
        return fight.difficulty <= storedStars(fight.level) ? "" : "此难度通关后或VIP8可以跳过";
    }
    const std::int64_t id = fight.level.integer("id");
    const auto isAmong = [id](std::int64_t ids) { return id > ids && id < ids + kIdsOfAKind; };
    // The level that `herroPlayingWorld` names is itself refused: with 30005 there, 30004 may be
    // skipped and 30005 may not.
    if (isAmong(kEliteIds) && id >= global().levelInfos.herroPlayingWorld) return "此精英副本通关后或VIP8可以跳过";
    return isAmong(kSpecialIds) ? "VIP8可以跳过此副本" : "";
}

std::string_view waveEndpoint(FightKind kind) {
    if (kind == FightKind::Normal) return endpoint::updateNormalWroldProcess;
    return kind == FightKind::Elite ? endpoint::updateHeroWroldProcess : endpoint::updateSpecialWroldProcess;
}

// Turns the battle order's instance ids into tids, place by place; 0 marks a place without a role.
// The battle order must not be longer than a Lineup, as the copy does not check.
Lineup playersLineup() {
    Lineup lineup;
    std::ranges::transform(global().playerTeamInfo.getBattleOrder(), lineup.begin(), [](InstanceId id) {
        const auto role = global().rolesManager().getRoleById(id);
        return role && id != kNoId ? role->getTid() : 0;
    });
    return lineup;
}

class CampaignBattle : public WaveBattle {
public:
    // The base is built before `fight_`, so it still reads `fight` whole; only then is `fight`
    // moved into the member.
    explicit CampaignBattle(Fight fight)
        : WaveBattle({fight.level, fight.isFirst, playersLineup(), true}), fight_(std::move(fight)) {
        // Asked for permission to jump; a refusal also tells the player its reason.
        mayJump = [this] {
            const std::string refusal = skipRefusal(fight_);
            if (!refusal.empty()) autoDialog(*this, refusal);
            return refusal.empty();
        };
        ui().layout("startTips").button("startBtn").onTap([this] { report(); });
    }

private:
    // Runs once for each wave, so a troop group can bring its own music and map before its wave is
    // reported.
    void fetchReplay() override {
        if (!group().isNull("musicChange")) playMusic(group().text("musicChange"));
        if (!group().isNull("sceneChange")) changeMap(group().text("sceneChange"));
        ui().show("startTips");
        ui().layout("startTips").play("on");
        report();
    }

    // When it fails, the start prompt stays, and its button reports again. The overlay alone does not keep a wave from
    // being reported twice: the late reply to any earlier request takes it away.
    void report() {
        // Sets the flag and reads its old value in one step. A second tap ends here until a reply
        // or a failure clears the flag.
        if (std::exchange(isReporting_, true)) return;
        playSound("other_zhandoubaozha.mp3");
        request(*this, waveEndpoint(fight_.kind), Query{{"processId", fight_.processId}}.withLeadingAmpersand(),
                [this](const ReplyEnvelope& reply) { reported(reply.data); },
                {.failed = [this] { isReporting_ = false; }});
    }

    // The flag is cleared first, or the next wave could not be reported. The data is merged before
    // the verdict is read, so a refused report still updates the global state. A refusal or an
    // unreadable replay ends the fight without a result panel.
    void reported(const Json& data) {
        isReporting_ = false;
        setGlobalData(data);
        auto replay = BattleReplay::fromJson(data["replay"]);
        if (data["msg"].integer() != kAccepted || !replay) return leave();

        ui().hide("startTips");
        // Only the reply of the wave now starting may leave a reward; one kept from an earlier
        // wave would make `win` show the wrong panel.
        rewardData_.reset();
        if (const Json& reward = data["pveReward"]; reward.isObject()) takeReward(reward);
        fight(std::move(*replay));
    }

    void takeReward(const Json& reward) {
        rewardData_ = PveReward{reward["money"].integer(), reward["expPoint"].integer(), reward["exp"].smallInteger(),
                                reward["reward"].text()};
        const std::string bonus = reward["bonus"].text();
        // Without a bonus entry the stored bonus is cleared, an empty text leaves it as it is, and
        // any other text replaces it.
        if (!reward["bonus"].present()) global().bonus.reset();
        if (!bonus.empty()) global().bonus = bonus;
    }

    void waveEnded(bool won) override {
        if (!won) return lose();
        isLastWave() ? win() : nextWave();
    }

    ResultLevel resultLevel() const {
        return {fight_.level.text("name"), static_cast<int>(fight_.level.integer("difficulty")),
                storedStars(fight_.level), fight_.difficulty};
    }

    // With a reward in hand the panel comes first and its confirmation claims. Without one the
    // claim is sent at once, and success leads on with no panel shown.
    void win() {
        if (!rewardData_) {
            endFight(true);
            // Should the claim fail, an empty panel offers it again.
            return claim([this] { showWinPanel({}); });
        }
        showWinPanel(*rewardData_);
        ui().setText("moneyText", std::to_string(rewardData_->money));
        ui().setText("deadPointText", std::to_string(rewardData_->expPoint));
    }

    void showWinPanel(const PveReward& reward) {
        showWinResult(reward, resultLevel(), *this, [this] { claim({}); });
    }

    void claim(Callback failed) {
        // When `checkHelp` returns true, the scene is not left from here.
        const auto claimed = [this] {
            if (!checkHelp(fight_.level)) leave();
        };
        claimFightReward(*this, claimed, std::move(failed));
    }

    void lose() {
        showFailedResult(resultLevel(), *this, [this] {
            // Set before the switch, so that the flag is already down when the next scene is
            // built; a successful claim raises it.
            global().winBackFromBattle = false;
            leave();
        });
    }

    void leave() { switchScene(fight_.kind == FightKind::Normal ? scene::kWorldMap : scene::kWorldList); }

    const Fight fight_;
    std::optional<PveReward> rewardData_;  // of the last wave's reply
    bool isReporting_ = false;
};

// The level is looked up before anything is written, so a false result leaves the global state
// untouched.
bool launch(const Json& start, FightKind kind, int difficulty) {
    const ConfigRow* level = tables()["gameLevels_config"].find(start["id"].integer());
    if (!level) return false;

    Global& state = global();
    // Level and experience are copied here, before any wave's reply is merged into the global
    // state.
    state.playerInfo.tempLevel = state.playerInfo.getLevel();
    state.playerInfo.tempExp = state.playerInfo.exp;
    state.bonus = "";
    state.battleLevelId = level->integer("id");
    // The first level is started without the world list, and the map needs a world to come back to.
    if (kind == FightKind::Normal) state.selectWorldId = level->integer("worldId");

    const Fight fight{*level, kind, difficulty, start["processId"].text(), start["isFirst"].integer() == 1};
    // The lambda refers to the local `fight`, so it has to run before `launch` returns; the battle
    // then keeps its own copy.
    switchScene(scene::kCampaignBattle, [&fight](Node& parent) { parent.add<CampaignBattle>(fight); });
    return true;
}

}  // namespace
}  // namespace battle

bool pveResponse(const ReplyEnvelope& start, int difficulty) {
    return battle::launch(start.data, FightKind::Normal, difficulty);
}

// The skip rule reads the difficulty for normal fights only, so here the 3 serves just the result
// panels.
bool pveResponseJY(const ReplyEnvelope& start, FightKind kind) {
    constexpr int kHardest = 3;
    return battle::launch(start.data, kind, kHardest);
}

// The reply is merged and the win flag set before `claimed` runs, because that callback may
// already leave the scene.
void claimFightReward(Node& owner, Callback claimed, Callback failed) {
    const auto merge = [claimed = std::move(claimed)](const ReplyEnvelope& reply) {
        setGlobalData(reply.data);
        global().winBackFromBattle = true;
        if (claimed) claimed();
    };
    request(owner, endpoint::getNormalWorldReward, {}, merge, {.failed = std::move(failed)});
}

}  // namespace vesk
