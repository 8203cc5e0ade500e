#include "screens/map/SideFights.h"

#include "screens/battle/Battle.h"
#include "screens/map/Campaign.h"
#include "ui/BagCheck.h"
#include "ui/RewardCells.h"
#include "ui/Tutorial.h"

namespace vesk::campaign {
namespace {

constexpr HandleKey kActivityStart{3001}, kEliteStart{3003};

void startFight(Node& list, std::int64_t stageId, FightKind kind) {
    const bool isElite = kind == FightKind::Elite;
    campaignState().nextTab = isElite ? Tab::Elite : Tab::Special;
    request(list, isElite ? endpoint::insertHeroWroldProcess : endpoint::insertSpecialWroldProcess, {{"id", stageId}},
            isElite ? kEliteStart : kActivityStart, [kind](const ReplyEnvelope& reply) {
                setGlobalData(reply.data);
                if (reply.data["mag"].integer() != kFightRefused) pveResponseJY(reply, kind);
            });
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
        onTimelineEnd([this](const std::string&) {
            if (tutorial::spotlightAt({12, 4}, list_, button("sureBtn"))) tutorial::finish();
        });
        closeOnTapBeside();
    }

private:
    void fight() {
        clearHelpResource();
        if (eliteFightsLeft() <= 0) return autoDialog(list_, "今日精英副本次数已用完");
        if (checkBagIsFull(list_, kEveryBag, bound([this] { close(); }))) return;
        close();
        startFight(list_, stage_.integer("id"), FightKind::Elite);
    }

    const ConfigRow& stage_;
    Node& list_;  // the parent
};

}  // namespace

void showHeroWordDetail(std::int64_t stageId, Node& list) {
    list.add<ElitePopup>(tables()["gameLevels_config"].at(stageId), list);
}

void startActivityFight(std::int64_t stageId, Node& list) {
    if (!checkBagIsFull(list)) startFight(list, stageId, FightKind::Special);
}

}  // namespace vesk::campaign
