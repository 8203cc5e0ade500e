// The win and loss panels of the campaign and the tower, the money tree's result, and the level-up panel.
#include "data/Tables.h"
#include "engine/Action.h"
#include "engine/ScrollView.h"
#include "screens/battle/Battle.h"
#include "screens/battle/BattleStage.h"
#include "screens/battle/ResultPanels.h"
#include "ui/Effects.h"
#include "ui/Format.h"
#include "ui/GlobalUI.h"
#include "ui/RewardCells.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace battle {

void endFight(bool won) {
    resetTimeScale();
    playSound(won ? "zhandoushengli.mp3" : "zhandoushibai.mp3");
    musicManager().stopMusic();
}

void whatToDo(View& panel) {
    panel.onTap("peiyangBtn", [] { switchScene(scene::kHero); });
    panel.onTap("strengthBtn", [] { switchScene(scene::kEquip); });
    panel.onTap("equipStrengthBtn", [] {
        global().isCheckPlayer = false;
        switchScene(scene::kLineup);
    });
}

namespace {

constexpr int kMostStars = 3;
constexpr int kLevelUpZ = 2300, kLevelUpPriority = kMenuPriority - 10;
// Before the tutorial's spotlight, and before the controls that a guided screen lifts past it.
constexpr int kLevelUpOverGuidePriority = -2001;

bool isTier(int difficulty) {
    return difficulty >= 1 && difficulty <= kMostStars;
}

int starsWon(const ResultLevel& level) {
    return isTier(level.difficulty) ? std::clamp(level.storedStars, level.difficulty, kMostStars) : kMostStars;
}

void showLevelName(Layout& panel, const ResultLevel& level) {
    panel.setText("nameText", level.name);
    if (isTier(level.difficulty)) {
        panel.sprite("diffcultyParent").setPicture(fmt::format("Text_Difficulty_01_0{}", level.difficulty));
    }
}

double expPercent(int level, std::int64_t exp) {
    const ConfigRow* row = tables()["roleLevelExps_config"].find(level);
    return row ? percentOf(exp, row->integer("exp0")) : 0;
}

class WinPanel : public Popup {
public:
    WinPanel(const PveReward& reward, const ResultLevel& level, Node& root, Callback confirmed)
        : Popup("battle/war_Settlement_01", kMenuPriority), root_(root) {
        setZ(kResultZ);
        layout("starLayout").play(std::to_string(starsWon(level)));
        showLevelName(*this, level);
        rollUp("moneyText", reward.money);
        rollUp("expPointText", reward.expPoint);
        rollUp("expText", reward.exp * global().playerInfo.tempLevel);
        showExperience();
        showRewardItems(parseRewards(reward.reward));
        onTap("sureBtn", std::move(confirmed));
        onTap("shareBtn", [this] { showSharePanel(root_); });
    }

private:
    static constexpr double kSettledSeconds = 2;  // by then the title and the stars have landed

    void rollUp(std::string_view name, std::int64_t value) {
        constexpr int kFrames = 30;
        Label& shown = label(name);
        shown.onUpdate([&shown, value, frame = 0](double) mutable {
            if (++frame > kFrames) return;
            shown.setText(std::to_string(value / kFrames * frame + value % kFrames * frame / kFrames));
        });
    }

    void showLevel(int level) { setText("levelText", fmt::format("Lv.{}", level)); }

    void showExperience() {
        constexpr double kRunSeconds = 0.7;
        const PlayerInfo& player = global().playerInfo;
        const int level = player.getLevel();
        const double target = expPercent(level, player.exp);
        ProgressBar& exp = bar("expBar");
        showLevel(player.tempLevel);
        exp.setPercent(expPercent(player.tempLevel, player.tempExp));
        if (level == player.tempLevel) {
            after(kSettledSeconds, [&exp, target] { exp.runTo(kRunSeconds, target); });
            return;
        }

        const double fillSeconds = (100 - target) / 100 * kRunSeconds;
        after(kSettledSeconds, [&exp, fillSeconds] { exp.runTo(fillSeconds, 100); });
        after(kSettledSeconds + fillSeconds, [=, this, &exp] {
            exp.setPercent(0);
            exp.runTo(kRunSeconds - fillSeconds, target);
            showLevel(level);
            after(0, [this] { showUplevel(root_); });  // on the frame after the level turns
        });
    }

    void showRewardItems(const std::vector<IdCount>& rewards) {
        show("noRewards", rewards.empty());
        const RewardLook look{
            .abbreviate = true, .centred = true, .priority = kMenuPriority - 1, .detailParent = root_};
        ScrollView& grid = showRewardGrid(node("scrollParent"), rewards, look);
        grid.setTouchPriority(kMenuPriority - 2);
        bringInSpoils(grid);
    }

    static void bringInSpoils(ScrollView& grid) {
        constexpr double kStaggerSeconds = 10.0 / 60, kPopSeconds = 0.3;
        for (double wait = kSettledSeconds; Node * cell : grid.content().children()) {
            wait += kStaggerSeconds;
            cell->setScale(0).run(act::sequence({act::delay(wait), act::scaleTo(kPopSeconds, 1).eased(Ease::BackOut)}));
        }
    }

    Node& root_;  // the panel's parent
};

class LossPanel : public Popup {
public:
    LossPanel(const ResultLevel& level, Callback closed) : Popup("battle/war_Settlement_02", kMenuPriority) {
        constexpr float kStarPitch = 130 * kArtScale;
        setZ(kResultZ);
        whatToDo(*this);
        showLevelName(*this, level);
        for (int tier = 1; tier <= level.tiers; ++tier) {
            node("starParent")
                .add<Sprite>(tier <= level.storedStars ? "Icon_Settlement_01" : "Icon_Settlement_02")
                .setPosition(kStarPitch * static_cast<float>(2 * tier - level.tiers - 1) / 2, 0);
        }
        blackBg(*this, kMenuPriority, std::move(closed));
    }
};

// It opens over the win panel, which stays in view beneath it until the way back from the fight takes both away.
class LevelUpPanel : public Popup {
public:
    LevelUpPanel() : Popup("battle/ui_Upgrade", kLevelUpPriority) {
        constexpr int kEnergyFromLevel = 10, kEnergyForLevel = 20;
        const int level = global().playerInfo.getLevel(), energy = global().playerInfo.energy2;
        const int energyBefore = level >= kEnergyFromLevel ? energy - kEnergyForLevel : energy;
        setZ(kLevelUpZ);
        playSound("common_hero_lvup.mp3");
        setNumber("levelNode1", level - 1);
        setNumber("levelNode2", level);
        setNumber("nailiNode1", energyBefore);
        setNumber("nailiNode2", energy);
        // Only a gain is marked in green; an energy that did not grow reads the same on both sides, in plain ink.
        if (energy == energyBefore) label("nailiNode2").setColor(label("nailiNode1").color());
        const auto isOpen = [level](const ConfigRow& place) { return place.integer("level") <= level; };
        setText("teamNode", std::to_string(std::ranges::count_if(tables()["team_config"].rows(), isOpen)));

        createLayer(*this);
        onTimelineEnd([this](const std::string&) {
            clearLayer(*this);
            hasOpened_ = true;
        });
        closeOnTapBeside();
        onUpdate([this](double) { keepAboveTheGuide(); });
    }

    void close() override {
        Node& root = *parent();
        playSound(sound::kButton);
        Popup::close();
        shownewOpen(root);
    }

private:
    // The guide's spotlight takes touches before any popup, and the win panel that it leads lifts its boxes and its
    // confirm past the spotlight: over them the level-up would never close. So, once it has opened and while the
    // guide is up, its tap comes first; otherwise it keeps its place above the panel beneath.
    void keepAboveTheGuide() {
        setTouchPriority(hasOpened_ && isGuideShown() ? kLevelUpOverGuidePriority : kLevelUpPriority);
    }

    bool hasOpened_ = false;
};

}  // namespace
}  // namespace battle

void showWinResult(const PveReward& reward, const ResultLevel& level, PopupOwner owner, Callback confirmed) {
    battle::endFight(true);
    owner.parent.add<battle::WinPanel>(reward, level, owner.parent, owner.bind(std::move(confirmed)));
}

void showFailedResult(const ResultLevel& level, PopupOwner owner, Callback closed) {
    battle::endFight(false);
    owner.parent.add<battle::LossPanel>(level, owner.bind(std::move(closed)));
}

void showYaoqianshuResult(std::int64_t damage, std::int64_t money, PopupOwner owner, Callback closed) {
    battle::resetTimeScale();
    Popup& popup = owner.parent.add<Popup>("battle/ui_tc_tiaozhan", kMenuPriority);
    popup.setText("hp", std::to_string(damage));
    popup.setText("money", std::to_string(money));
    popup.onTap("sureBtn", [&popup, closed = owner.bind(std::move(closed))] {
        popup.close();
        if (closed) closed();
    });
}

void showUplevel(Node& root) {
    battle::resetTimeScale();
    root.add<battle::LevelUpPanel>();
}

}  // namespace vesk
