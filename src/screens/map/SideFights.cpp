/*
 * Starts the elite and activity fights of the world list. An elite stage must pass eliteRefusal()
 * and then waits in a popup, whose button checks the fights left and the bags; an activity stage
 * checks only the bags. Both end in startFight(), which sends the request and passes a reply that
 * is not refused on to pveResponseJY().
 */
#include "screens/map/SideFights.h"

#include "screens/battle/Battle.h"
#include "screens/map/Campaign.h"
#include "ui/BagCheck.h"
#include "ui/RewardCells.h"
#include "ui/Tutorial.h"

namespace vesk::campaign {
namespace {

constexpr HandleKey kActivityStart = replyKey("mapSelectScene", 1), kEliteStart = replyKey("mapSelectScene", 3);

void startFight(Node& list, std::int64_t stageId, FightKind kind) {
    const bool isElite = kind == FightKind::Elite;
    // Set before the reply comes, so that the world list reopens on the tab the fight was started
    // from.
    campaignState().nextTab = isElite ? Tab::Elite : Tab::Special;
    request(list, isElite ? endpoint::insertHeroWroldProcess : endpoint::insertSpecialWroldProcess, {{"id", stageId}},
            isElite ? kEliteStart : kActivityStart, [kind](const ReplyEnvelope& reply) {
                // Merged even when the fight is refused; only the battle depends on `mag`.
                setGlobalData(reply.data);
                if (reply.data["mag"].integer() != kFightRefused) pveResponseJY(reply, kind);
            });
}

// An id without a row gives an empty name, so the refusals can still be built.
std::string nameOf(std::string_view table, std::int64_t id) {
    const ConfigRow* row = tables()[table].find(id);
    return row ? row->text("name") : "";
}

// Why the elite stage may not be opened; empty when it may.
std::string eliteRefusal(const ConfigRow& stage) {
    const LevelInfos& progress = global().levelInfos;
    const std::int64_t id = stage.integer("id"), normalWorld = stage.integer("worldId");
    // The level is looked up under the stage's own id, not its worldId. Without such a row it is
    // 0.
    const ConfigRow* world = tables()["normalWorlds_config"].find(id);
    const std::int64_t level = world ? world->integer("level") : 0;
    // Elite stages open in the order of their ids: with herroPlayingWorld at 3, stage 4 may open,
    // while stage 5 is refused and the text names stage 4. The first test that fails decides the
    // text.
    if (progress.herroPlayingWorld + 1 < id) return "需通关：" + nameOf("gameLevels_config", id - 1);
    if (global().playerInfo.getLevel() < level) return fmt::format("需要:{}级才可开启", level);
    if (progress.currentPlayingWorld < normalWorld) {
        return "需要通关:" + nameOf("normalWorlds_config", normalWorld) + "才可开启";
    }
    return "";
}

class ElitePopup : public Popup {
public:
    ElitePopup(const ConfigRow& stage, Node& list) : Popup("map/ui_p3_08", kMenuPriority), stage_(stage), list_(list) {
        showStageHead(*this, stage);
        setText("money", stage.text("money"));
        setText("expPoint", stage.text("expPoint"));  // what the win pays besides; the panel counts it up too
        setText("exp", stage.text("exp"));
        showRewardGrid(node("scroll"), dropsOf(stage), {.centred = true});
        onTap("sureBtn", [this] { fight(); });
        // The spotlight waits for the end of a timeline, and the guide finishes only if it was
        // set.
        onTimelineEnd([this](const std::string&) {
            if (tutorial::spotlightAt({12, 4}, list_, button("sureBtn"))) tutorial::finish();
        });
        closeOnTapBeside();
    }

private:
    void fight() {
        clearHelpResource();
        // Tested on the tap rather than on opening, so the popup can still be read when no fights
        // are left.
        if (eliteFightsLeft() <= 0) return autoDialog(list_, "今日精英副本次数已用完");
        if (checkBagIsFull({*this, list_}, kEveryBag, [this] { close(); })) return;
        close();
        startFight(list_, stage_.integer("id"), FightKind::Elite);
    }

    // A reference to the row in the config tables, which must outlast the popup.
    const ConfigRow& stage_;
    Node& list_;  // the parent
};

}  // namespace

void showHeroWordDetail(std::int64_t stageId, Node& list) {
    const ConfigRow& stage = tables()["gameLevels_config"].at(stageId);
    if (const std::string refusal = eliteRefusal(stage); !refusal.empty()) return autoDialog(list, refusal);
    list.add<ElitePopup>(stage, list);
}

void startActivityFight(std::int64_t stageId, Node& list) {
    if (!checkBagIsFull(list)) startFight(list, stageId, FightKind::Special);
}

}  // namespace vesk::campaign
