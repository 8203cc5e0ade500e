#include "screens/battle/BattleStage.h"

#include "engine/Scheduler.h"

namespace vesk::battle {
namespace {

constexpr int kUiZ = 2100, kTotalDamageZ = 20000, kWaveBannerZ = 30000;
constexpr std::array kSpeedGateLevels{0, 5, 30};
constexpr int kTopSpeed = kSpeedGateLevels.size();

constexpr float kMapScale = 0.5f;
constexpr Vec2 kMapHome{kDesignWidth / 2, -12};  // low enough that a shake shows no edge
constexpr Vec2 kChangedMapCentre{0, 600};

int& keptSpeed() {
    return client().state<BattleSettings>().speed;
}

std::string speedButton(int speed) {
    return fmt::format("addSpeed{}Btn", speed);
}

}  // namespace

BattleStage::BattleStage(bool hasControls)
    : ground_(add()), map_(ground_.add()), field_(ground_.add<BattleField>()), ui_(add<View>("battle/ui_war_01")) {
    setName("battleRoot");
    map_.setName("map").setPosition(kMapHome).setScale(kMapScale).setZ(-2);
    ground_.add<Sprite>("battle/shade")
        .setPosition(windowSize().centre())
        .setSize(windowSize())
        .setScale(1.06f)
        .setZ(-1);
    ui_.setZ(kUiZ);

    for (int speed = 1; speed <= kTopSpeed; ++speed) {
        ui_.onTap(speedButton(speed), [this, speed] { setSpeed(speed % kTopSpeed + 1); }).setVisible(false);
    }
    ui_.onTap("jumpBtn", [this] { askForSkip(); }).setVisible(hasControls);

    // Not before it enters: the battle that it replaces resets the time scale as it leaves.
    onEnter([this, hasControls] {
        hasControls ? setSpeed(keptSpeed()) : director().scheduler().setTimeScale(keptSpeed());
    });
    onExit(resetTimeScale);
}

void BattleStage::setSpeed(int speed) {
    if (const int gate = kSpeedGateLevels.at(speed - 1); gate > global().playerInfo.getLevel()) {
        autoDialog(*this, fmt::format("{}级开启 {} 倍加速", gate, speed));
        speed = 1;
    }
    keptSpeed() = speed;
    for (int each = 1; each <= kTopSpeed; ++each) ui_.show(speedButton(each), each == speed);
    director().scheduler().setTimeScale(speed);
}

TalkBackdrop::InView BattleStage::inView() const {
    InView inView;
    for (const BattleRole* card : field_.allCards()) {
        if (!card->isShown()) continue;
        inView.texts.push_back(card->nameBox());
        inView.pictures.push_back(card->pictureBox());
    }
    return inView;
}

void BattleStage::askForSkip() {
    if ((mayJump && !mayJump()) || !play) return;
    play = false;
    jump = true;
}

Layout& BattleStage::changeMap(std::string_view layout) {
    playSound("common/mobingchuxian.mp3");
    map_.setPosition(kMapHome).removeAllChildren();
    Layout& changed = map_.add<Layout>(layout);
    changed.setAnchor(anchor::kCentre).setPosition(kChangedMapCentre);
    return changed;
}

void BattleStage::showTurn(int turn) {
    ui_.setText("roundText", fmt::format("回合 {}/{}", turn, kMaxTurns));
}

void BattleStage::showWaveBanner(const std::string& name, std::size_t wave, std::size_t waves, Callback done) {
    Layout& banner = add<Layout>("battle/war_GuanqiaTishi").removeWhenDone(std::move(done));
    banner.setPosition(windowSize().centre()).setZ(kWaveBannerZ);
    banner.setText("groupName", name);
    banner.setText("wave", fmt::format("{}/{}", wave, waves));
    banner.play("Default Timeline");
}

void BattleStage::showTotalDamage(const std::string& total, Callback done) {
    Layout& banner = add<Layout>("battle/war_zongshanghai").removeWhenDone(std::move(done));
    banner.setPosition(windowSize().centre()).setZ(kTotalDamageZ);
    banner.setText("total", total);
    banner.play("Default Timeline");
}

void playBattleMusic(std::string_view name) {
    playMusic(name);
    if (musicManager().getMusicOpen()) musicManager().setMusicStatus(true);
}

void resetTimeScale() {
    director().scheduler().setTimeScale(1);
}

}  // namespace vesk::battle
