/*
 * Fills the status bar and wires the navigation bar, both of which belong to whichever screen is
 * on show. The screen's top bar and bag button are remembered through handles in the client state,
 * so that code without access to the screen can redraw the one or pulse the other.
 * `TopInit(View&)` has to run before the plain `TopInit()` has anything to draw. A navigation tap
 * goes through `goTo()`, which records the button's number for the next `BottomInit()` to
 * highlight.
 */
#include "ui/Bars.h"

#include "base/Clock.h"
#include "engine/Action.h"
#include "frame/Hooks.h"
#include "frame/PowerManager.h"
#include "ui/Format.h"
#include "ui/Icons.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

constexpr int kContentTag = 1;

struct BarsOnShow {
    Handle<View> topBarScreen;
    Handle<Button> bagButton;
};

struct Destination {
    std::string_view button, scene;
};

// The position in this list, counted from 1, is the number kept in `selectedBottomBtn`.
constexpr Destination kDestinations[] = {
    {"mainshouyebg", scene::kHome}, {"mainzhenrongbg", scene::kLineup}, {"mainfubenbg", scene::kWorldList},
    {"mainpvpbg", scene::kPvp},     {"mainbeibaobg", scene::kBag},      {"mainxitongbg", scene::kShop},
};

template <class T>
T& contentOf(Layout& layout, std::string_view holder) {
    auto* content = dynamic_cast<T*>(layout.node(holder).childByTag(kContentTag));
    // The cast gives null both for a missing child and for one of another type, so either ends in
    // this error.
    if (!content) throw Error("\"{}\" of layout \"{}\" holds nothing of that kind", holder, layout.file());
    return *content;
}

bool hasSideFightsLeft() {
    struct SideFight {
        int fought, perDay, fromLevel;
    };
    const LevelInfos& campaign = global().levelInfos;
    const SideFight fights[] = {{campaign.getHeroWordCounts(), 3, 15},
                                {campaign.getMoneyCounts(), 2, 25},
                                {campaign.getSpecialCounts(40002), 2, 30},
                                {campaign.getSpecialCounts(40001), 2, 35}};
    // A fight counts only when it has turns left and the level is reached. At level 20, with all 3
    // of the first kind fought, the answer is no, since the others start at 25.
    return std::ranges::any_of(fights, [](const SideFight& fight) {
        return fight.fought < fight.perDay && global().playerInfo.getLevel() >= fight.fromLevel;
    });
}

bool hasFreeDraw() {
    const auto isDue = [](std::int64_t lastFreeMs, int days) {
        // Server time is in seconds and the stored time in milliseconds, hence the factor of 1000.
        // The draw is due once strictly more than the given number of days has passed.
        return lastFreeMs < (getServerTime() - days * kSecondsPerDay) * 1000;
    };
    const RecruitInfo& recruit = global().recruitInfo;
    return global().hasRecruitInfo() && (isDue(recruit.lastFreeTime2, 1) || isDue(recruit.lastFreeTime3, 2));
}

// All of it happens also when the switch is refused.
void goTo(int number, const Callback& sameSceneCall) {
    const std::string_view target = kDestinations[number - 1].scene;
    if (target == scene::kLineup) global().isCheckPlayer = false;
    // Recorded before the switch, because the next screen's `BottomInit()` compares its buttons
    // with it.
    global().selectedBottomBtn = number;
    global().mapViewOffset.reset();
    switchScene(target);
    if (target != scene::kWorldList) {
        playMusic("main");
    } else if (sameSceneCall) {
        sameSceneCall();
    }
}

}  // namespace

void TopInit(View& screen) {
    // Stored first, since the `TopInit()` at the end draws on whatever screen is remembered here.
    client().state<BarsOnShow>().topBarScreen = screen;
    showDigitsIn(screen, "fightValueParent", global().playerInfo.fight);
    screen.onTap("checkPlayerInfo", [&screen] { hooks().showPlayerInfo(screen); });
    TopInit();
}

void TopInit() {
    View* bar = client().state<BarsOnShow>().topBarScreen.get();
    if (!bar) return;
    const PlayerInfo& player = global().playerInfo;
    showIcon(bar->node("playerIconNode"), player.playerTid, false);
    bar->setText("name", player.name);
    bar->setNumber("level", player.getLevel());
    showDigitsIn(*bar, "vipParent", player.vip);
    bar->setNumber("money", player.money);
    bar->setNumber("gold", player.gold);
    bar->setText("energy1ttf", staminaText());
    bar->setText("energy2ttf", energyText());
    fillBarIn(*bar, "energy1parent", player.energy1, PowerManager::kStaminaCap);
    fillBarIn(*bar, "energy2parent", player.energy2, PowerManager::energyCap());
    fillBarIn(*bar, "expparent", player.exp, expForNextLevel());
}

void TopReset() {
    client().state<BarsOnShow>().topBarScreen.reset();
}

void BottomInit(View& screen, Callback sameSceneCall) {
    for (int number = 1; number <= std::ssize(kDestinations); ++number) {
        // The number and the call are captured by copy, as the tap comes long after this loop has
        // ended.
        Button& button = screen.onTap(kDestinations[number - 1].button, [=] { goTo(number, sameSceneCall); });
        if (number == global().selectedBottomBtn) button.setPicture("Btn_BgHome_P");
    }
    client().state<BarsOnShow>().bagButton = screen.button("mainbeibaobg");
    setRedDot(screen.button("mainfubenbg"), hasSideFightsLeft());
    setRedDot(screen.button("mainxitongbg"), hasFreeDraw());
}

void beibaoBlink() {
    if (Button* bag = client().state<BarsOnShow>().bagButton.get()) {
        bag->run(act::sequence({act::scaleTo(0.1, 1.2f), act::scaleTo(0.1, 1)}));
    }
}

std::int64_t expForNextLevel() {
    const ConfigRow* row = tables()["roleLevelExps_config"].find(global().playerInfo.getLevel());
    // A level without a row in the table gives 0.
    return row ? row->integer("exp0") : 0;
}

std::string staminaText() {
    return outOf(global().playerInfo.energy1, PowerManager::kStaminaCap);
}
std::string energyText() {
    return outOf(global().playerInfo.energy2, PowerManager::energyCap());
}

void fillBarIn(Layout& layout, std::string_view holder, std::int64_t part, std::int64_t whole) {
    constexpr double kFillSeconds = 0.1;
    contentOf<ProgressBar>(layout, holder).runTo(kFillSeconds, percentOf(part, whole));
}

void showDigitsIn(Layout& layout, std::string_view holder, std::int64_t number) {
    contentOf<DigitLabel>(layout, holder).setText(std::to_string(number));
}

}  // namespace vesk
