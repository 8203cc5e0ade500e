// The trial tower: one floor's boss at a time, two lives, timed sweeps and resets.
#include "data/Tables.h"
#include "screens/battle/Battle.h"
#include "screens/tower/Tower.h"
#include "screens/tower/TowerPopups.h"
#include "ui/BagCheck.h"
#include "ui/Bars.h"
#include "ui/Effects.h"
#include "ui/Format.h"
#include "ui/GlobalUI.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

// Every request made through ask() shares the first key, since all of them are answered with the
// tower's state. A fight has its own, as its reply carries a replay.
constexpr HandleKey kTowerState = replyKey("TowerScene", 1), kTowerFight = replyKey("TowerScene", 2);
constexpr int kLives = 2, kFreeResets = 2;
constexpr std::int64_t kResetPriceStep = 200, kFinishPrice = 50, kSweepSecondsAFloor = 30;

const ConfigTable& floors() {
    return tables()["tower_config"];
}

// The server's `towerData`.
struct Climb {
    int maxFloor = 0;      // a sweep runs up to it
    int currentFloor = 0;  // the floors cleared
    bool isSweeping = false;
    double cleanTime = 0;  // the sweep's start, in seconds
    int resetCount = 0, deathCount = 0;

    // The clamps keep later lookups in range: floors within the table, deaths within the hearts on
    // screen. `cleanTime` arrives in milliseconds, so 1500 becomes 1.5.
    static Climb fromJson(const Json& data) {
        const int top = static_cast<int>(floors().rows().size());
        return {std::clamp(data["maxFloor"].smallInteger(), 0, top),
                std::clamp(data["currentFloor"].smallInteger(), 0, top),
                data["cleanStatus"].number() != 0,
                data["cleanTime"].integer() / 1000.0,
                std::max(data["resetCount"].smallInteger(), 0),
                std::clamp(data["deathCount"].smallInteger(), 0, kLives)};
    }

    const ConfigRow* nextFloor() const { return floors().find(currentFloor + 1); }
    // With 3 floors cleared this is floor 4. Once all are cleared there is no next one, and the
    // last cleared floor stays on show.
    const ConfigRow& shownFloor() const { return nextFloor() ? *nextFloor() : floors().at(currentFloor); }
    // A sweep from floor 10 to 25 that began at second 1000 has 15 floors to go and ends at 1000 +
    // 15 * 30 = 1450.
    double sweepEnd() const { return cleanTime + (maxFloor - currentFloor) * kSweepSecondsAFloor; }
    // Resets 0 and 1 are free. After two the price is 200, after three 400, and so on by 200.
    std::int64_t resetPrice() const { return resetCount < kFreeResets ? 0 : kResetPriceStep * (resetCount - 1); }
};

// A floor's own reward waits here while its fight is played.
struct PendingFloorReward {
    std::string message;
};

void startFloorFight(const ConfigRow& floor, const BattleReplay& replay) {
    // The result page is built after the battle, so the outcome is copied out of `replay`. The
    // floor stays a reference, which is sound for a row of the config table but would not be for a
    // local.
    const auto showResult = [&floor, won = replay.win](Node& content) {
        const ResultLevel level{floor.text("name")};
        // Going back builds a new tower scene, which asks for the state again and then shows any
        // reward that was left waiting.
        const auto back = [] { leaveFight([] { switchScene(scene::kTower); }); };
        won ? showWinResult({floor.integer("money"), floor.integer("expPoint")}, level, content, back)
            : showFailedResult(level, content, back);
    };
    startGivenBattle({.replay = replay, .onEnd = showResult});
}

class TowerScene : public Screen {
public:
    TowerScene() : Screen("tower/ui_p42_01") {
        createLayer(*this);
        onEntered([this] {
            clearLayer(*this);
            // Until this is answered `climb_` holds its defaults, and refresh() has not run yet.
            ask(endpoint::getTowerData);
        });
        onTap("fanhui", [] { switchScene(scene::kPvp); });
        onTap("paihang", [this] {
            request(*this, endpoint::getTowerTop50, {},
                    [this](const ReplyEnvelope& reply) { top50(*this, reply.data); }, {.whenGone = nullptr});
        });
        onTap("jiangliyuran", [this] { TowerRewardShow(*this); });
        onTap("bossRewardBtn", [this] { showRewardPanel(*this, climb_.shownFloor().text("reward"), {}, "奖励预览"); });
        onTap("bossBtn", [this] { challenge(); });
        onTap("saodang", [this] { sweep(); });
        onTap("chongzhi", [this] { reset(); });

        // The boss fills what room the screen's height leaves it.
        constexpr float kLargest = 1.2f;
        Button& boss = button("bossBtn");
        // A button 200 high in a space of 180 shrinks to 0.9; in a space of 300 it would reach 1.5
        // and is held at 1.2.
        boss.setScale(std::min(kLargest, node("bossicon").size().height / boss.size().height));
    }

private:
    // For every request that is answered with the tower's state.
    void ask(std::string_view path) {
        request(*this, path, {}, kTowerState, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            // Taken out as it is shown, so a waiting reward appears once. Both rewards come before
            // the check on `towerData`: a reply without the state still shows its gains and leaves
            // the page as it was.
            showGains(std::exchange(client().state<PendingFloorReward>().message, {}));
            showGains(reply.data["message"].text());
            if (!reply.data["towerData"].isObject()) return;
            climb_ = Climb::fromJson(reply.data["towerData"]);
            refresh();
        });
    }

    void confirmAndAsk(const std::string& question, std::string_view path) {
        // `path` is kept as a view until the player confirms, so pass an endpoint constant, not a
        // temporary string.
        showAlter(*this, question, [this, path] { ask(path); });
    }

    void showGains(const std::string& rewards) {
        if (!rewards.empty()) showRewardPanel(*this, rewards, {}, "爬塔奖励");
    }

    void refresh() {
        const ConfigRow& floor = climb_.shownFloor();
        show("xiamiannode");
        show("bossRewardNode", !floor.isNull("reward"));
        setText("bossRewardTtf", "第" + floor.key() + "层奖励");
        setText("cengTTF", floor.key() + "层");
        setText("reward1", floor.text("money"));
        setText("reward2", floor.text("expPoint"));
        button("bossBtn").setPicture(floor.text("iconBgImage")).setEnabled(!climb_.isSweeping);
        show("challengeHint", !climb_.isSweeping && climb_.nextFloor());
        for (int life = 1; life <= kLives; ++life) {
            // Lost lives turn black from the left of the count: after one death `xin1` is black
            // and `xin2` white.
            node(fmt::format("xin{}", life)).setColor(life <= climb_.deathCount ? Color{0, 0, 0} : kWhite);
        }

        const std::int64_t price = climb_.resetPrice();
        // With a price to pay the button's own text is emptied, and `resetPriceNode` shows the
        // amount instead.
        button("chongzhi").setText(price == 0 ? "免费重置" : "").setEnabled(!climb_.isSweeping);
        show("resetPriceNode", price > 0);
        setNumber("resetPrice", price);
        setText("freeChongzhiTTF", fmt::format("剩余重置次数:{}", std::max(0, kFreeResets - climb_.resetCount)));

        // Each refresh replaces the timer; without the stop, every reply would leave one more
        // running. The timer is stored before setgap() is called, because setgap() may stop it at
        // once.
        stop(tick_);
        tick_ = every(1, [this] { setgap(); });
        setgap();
        TopInit();
    }

    // Shows how the sweep stands. The second that is running counts as over.
    void setgap() {
        // For a sweep that ends at 1450, second 1448 leaves 1 and still counts, while 1449 leaves
        // 0 and the reward can be collected.
        const double gap = climb_.sweepEnd() - getServerTime() - 1;
        isCounting_ = climb_.isSweeping && gap > 0;
        show("cleanTimeNode", isCounting_);
        show("priceNode", isCounting_);
        // These three texts stand for the same three cases that sweep() tells apart, so change
        // them together.
        setText("saodang", isCounting_ ? "立即完成" : climb_.isSweeping ? "领取奖励" : "扫荡");
        // Nothing is left to count, so the timer ends here. The next refresh() starts a new one.
        if (!isCounting_) return stop(tick_);
        setText("cleanTimeTTF", "扫荡倒计时:" + getTimeString(static_cast<std::int64_t>(gap)));
    }

    bool canPay(std::int64_t gold) {
        // Compares the balance and toasts, but deducts nothing: the gold changes when a reply is
        // merged.
        if (global().playerInfo.gold < gold) autoDialog(*this, "金币不足！");
        return global().playerInfo.gold >= gold;
    }

    void sweep() {
        // Uses the flag that setgap() last set, so the tap does what the button's text says. The
        // 50 in the question is written out and has to follow kFinishPrice.
        if (isCounting_) {
            if (canPay(kFinishPrice)) confirmAndAsk("是否消耗50金币立即完成扫荡？", endpoint::finishTowerGold);
        } else if (climb_.isSweeping) {
            ask(endpoint::finishTowerFree);
        } else if (climb_.currentFloor < climb_.maxFloor) {
            showAlter(*this, fmt::format("扫荡到第{}层是否进行扫荡？", climb_.maxFloor), [this] {
                autoDialog(*this, "扫荡");
                ask(endpoint::cleanTowerData);
            });
        } else {
            autoDialog(*this, "您已在可扫荡最高层,请先重置试练塔！");
        }
    }

    void reset() {
        const std::int64_t price = climb_.resetPrice();
        if (price == 0) return confirmAndAsk("是否免费重置试练塔回到第1层？", endpoint::resetTowerData);
        if (canPay(price))
            confirmAndAsk(fmt::format("是否花费{}金币 重置试练塔回到第1层？", price), endpoint::resetTowerData);
    }

    void challenge() {
        // All refusals come before the request, so a tap that cannot lead to a fight costs
        // nothing. The row pointer is held until the reply, which works because it points into the
        // config table.
        const ConfigRow* floor = climb_.nextFloor();
        if (!floor) return autoDialog(*this, "已经通关最高层");
        if (climb_.deathCount >= kLives) return autoDialog(*this, "今日挑战次数不足");
        if (checkBagIsFull(*this)) return;
        request(*this, endpoint::updateTower, {}, kTowerFight,
                [this, floor](const ReplyEnvelope& reply) { fought(*floor, reply.data); });
    }

    void fought(const ConfigRow& floor, const Json& data) {
        const auto fight = PvpReplay::fromJson(data["replay"]);
        // Without a playable replay the state is fetched again, so the page follows the server
        // instead of starting a battle.
        if (!fight) return ask(endpoint::getTowerData);
        PlayerInfo& player = global().playerInfo;
        // Level and experience are saved before the reply is merged, since merging may overwrite
        // them with the values after the fight.
        player.tempLevel = player.getLevel();
        player.tempExp = player.exp;
        global().battleLevelId = floor.integer("id");
        setGlobalData(data);
        startFloorFight(floor, fight->replay);
        const std::string reward = data["message"].text();
        // This scene gives way to the battle, so the reward is left in the client's state, where
        // the next tower scene's ask() finds it.
        if (!reward.empty()) client().state<PendingFloorReward>().message = reward;
    }

    Climb climb_;
    TaskId tick_ = TaskId::None;
    bool isCounting_ = false;
};

}  // namespace

void TowerSceneInit(Node& parent) {
    parent.add<TowerScene>();
}

const SceneEntry entry{scene::kTower, TowerSceneInit};

}  // namespace vesk
