// Strengthening equipment. The reply's steps are played one by one, and its state is merged after the last.
#include <deque>
#include <utility>

#include "base/Text.h"
#include "screens/equip/Equipment.h"
#include "ui/Bars.h"
#include "ui/Effects.h"
#include "ui/Format.h"
#include "ui/GrowthScreen.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

// Strengthens one piece of equipment and plays the reply as a chain of animated steps. A request
// goes out after local checks of level and silver, and its reply is kept aside while the list of
// gains becomes a queue. Each step changes the local money and level, redraws, and starts an
// animation whose end calls for the next step. When the queue runs out, or the player leaves, the
// kept reply is merged and replaces these interim values.
constexpr HandleKey kStrengthen = replyKey("EquipStrengthenScene", 1);
constexpr int kTopLevel = 169, kLargestGain = 5, kStatRows = 2;

// An uncapped player level of 40 allows equipment level 80.
int levelCap() {
    return kEquipLevelsPerPlayerLevel * global().playerInfo.getUncappedLevel();
}

// Looked up afresh at each use, so that a merge shows at once.
std::optional<Equip> equipWithId(InstanceId id) {
    return global().playerEquipInfo.getEquipById(id);
}

class EquipStrengthenScene : public GrowthScreen {
public:
    EquipStrengthenScene(InstanceId equipId, std::string backScene)
        : GrowthScreen("equip/ui_p1001", std::move(backScene)), equipId_(equipId) {
        onTap("qianghua", [this] { strengthen(endpoint::updateLevel1); });
        onTap("zidongqianghua", [this] {
            tutorial::spotlightAt({7, 6}, *this, button("backBtn"));
            // Only the automatic run disables the buttons, and only when a request really went
            // out. The failure handler or endChain() enables them again.
            if (strengthen(endpoint::updateLevel2)) enableButtons(false);
        });
        onTap(
            "backBtn", [this] { leave(); }, sound::kClose);
        // Catches an exit in the middle of a chain. After leave() nothing is pending any more, and
        // the call does nothing.
        onExit([this] { mergePending(); });
        refreshData();

        // The layer is up before the opening animation starts and is cleared when it ends, which
        // is also when the tutorial may point at a button.
        createLayer(*this);
        play("in", [this] {
            clearLayer(*this);
            tutorial::spotlightAt({7, 5}, *this, button("zidongqianghua"));
        });
    }

private:
    // True when the request went out.
    bool strengthen(std::string_view path) {
        const std::optional<Equip> equip = equipWithId(equipId_);
        if (!equip) return false;
        // The absolute limit is tested before the one set by the player's level, so equipment at
        // 169 gets the message that no further level exists, even if the player's own cap is
        // lower.
        if (equip->getLevel() >= kTopLevel) return refuse("装备已经到最大等级");
        if (equip->getLevel() >= levelCap()) return refuse("装备已强化到当前最大等级");
        if (equip->getLevelMoney() > global().playerInfo.money) return refuse("银币不够");
        request(*this, path, Query{{"id", equip->getId()}}, kStrengthen,
                [this](const ReplyEnvelope& reply) { strengthened(reply.data); },
                {.failed = [this] { enableButtons(true); }});
        return true;
    }

    // The fixed false lets strengthen() show the reason and report in one statement that no
    // request was sent.
    bool refuse(const std::string& reason) {
        autoDialog(*this, reason);
        return false;
    }

    // A reply during a running chain starts its own: its state is the newer, and the earlier one is never merged.
    void strengthened(const Json& data) {
        pending_ = data;
        gains_.clear();
        for (const Json& gain : data["levels"].items()) gains_.push_back(gain.smallInteger());
        playNextStep();
    }

    // One link of the chain. Starting from level 20, gains of 1, 3 and 2 show levels 21, 24 and
    // 26, and the fourth call finds the queue empty and ends the chain.
    void playNextStep() {
        const std::optional<Equip> equip = equipWithId(equipId_);
        const int gain = gains_.empty() ? 0 : gains_.front();
        // An empty queue counts as a gain of 0. A value outside 1 to 5 ends the chain as well, and
        // the steps behind it are dropped in favour of the merged state.
        if (!equip || gain < 1 || gain > kLargestGain) return endChain();
        gains_.pop_front();

        // One level's price is taken per step, whatever the gain. It is only an interim figure for
        // the display until the reply is merged.
        global().playerInfo.money -= equip->getLevelMoney();
        global().playerEquipInfo.setLevel(equip->getId(), equip->getLevel() + gain);
        TopInit();
        refreshData();
        playSound("qianghua.mp3");
        playSound("qianghuachenggong.mp3");
        layout("langtou").play("01");
        setText("gain", "等级 +" + std::to_string(gain));
        // There is one animation per size of gain, "start01" to "start05", which is why
        // kLargestGain bounds the name built here.
        play("start0" + std::to_string(gain), [this] { playNextStep(); });
    }

    void endChain() {
        // Emptied first, so that an animation still running finds no further step when it calls
        // back.
        gains_.clear();
        mergePending();
        refreshData();
        enableButtons(true);
    }

    void mergePending() {
        if (!pending_.present()) return;
        // The exchange empties pending_ before the merge begins, so the same reply cannot be
        // merged twice, however often this is called.
        global().setGlobalData(std::exchange(pending_, {}));
        TopInit();
    }

    void leave() {
        // The merge comes before the change of scene, so that the next screen is built from the
        // server's state and not from interim values.
        endChain();
        goBack(scene::kEquip);
    }

    void enableButtons(bool enabled) {
        button("qianghua").setEnabled(enabled);
        button("zidongqianghua").setEnabled(enabled);
    }

    void refreshData() {
        const std::optional<Equip> equip = equipWithId(equipId_);
        if (!equip) return;
        showCard(*equip);
        setText("talent", "品级: " + std::to_string(equip->getTalent()));
        setText("equiplevel", "Lv." + outOf(equip->getLevel(), levelCap()));
        setText("equipmoney", std::to_string(equip->getLevelMoney()));
        setText("nowLevel", "Lv." + std::to_string(equip->getLevel()));
        setText("nextLevel", "Lv." + std::to_string(equip->getLevel() + 1));

        std::vector<EquipStatRow> rows = equip->getAlladd();
        // Stats that do not grow are removed before the places are filled. If only the second of
        // two grows, it moves up to node1 and node2 is hidden.
        std::erase_if(rows, [](const EquipStatRow& row) { return row.grow <= 0; });
        for (int i = 0; i < kStatRows; ++i) {
            const std::string number = std::to_string(i + 1);
            show("node" + number, i < std::ssize(rows));
            if (i >= std::ssize(rows)) continue;
            setText("name" + number, rows[i].label);
            setText("now" + number, "+" + numberText(rows[i].total));
            setText("next" + number, "+" + numberText(rows[i].total + rows[i].grow));
        }
    }

    const InstanceId equipId_;
    Json pending_;           // the last reply's data, until it is merged
    std::deque<int> gains_;  // of the steps still to play
};

}  // namespace

void EquipStrengthenSceneInit(Node& parent) {
    parent.add<EquipStrengthenScene>(global().selectedEquipId, global().backScene);
}

const SceneEntry entry{scene::kEquipStrengthen, EquipStrengthenSceneInit};

}  // namespace vesk
