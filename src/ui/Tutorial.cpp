// The tutorial's place and flags, the choice of a chapter after a fight, and the popups that introduce features.
#include "ui/Tutorial.h"

#include <algorithm>

#include "engine/Assets.h"
#include "frame/Hooks.h"
#include "ui/Screen.h"
#include "ui/SellKinds.h"

namespace vesk {
namespace tutorial {

Step current() {
    return {global().helpChapter, global().helpStep};
}
bool at(Step step) {
    return current() == step;
}
bool atAny(std::initializer_list<Step> steps) {
    return std::ranges::any_of(steps, at);
}
bool inChapter(int chapter) {
    return global().helpChapter == chapter;
}

void moveTo(Step step) {
    global().helpChapter = step.chapter;
    global().helpStep = step.step;
}

// Only the step changes, with no check for a chapter's last step; going on to another chapter
// takes `moveTo`.
void advance(int steps) {
    global().helpStep += steps;
}
void finish() {
    moveTo(kFinished);
}

bool spotlightAt(Step step, Node& parent, Node* control) {
    if (!at(step)) return false;
    // The spotlight goes up before the advance because its words belong to the step in force; the
    // other order would show those of the next step.
    highLight(parent, control);
    advance();
    return true;
}

bool isDone(std::string_view flag) {
    // Any non-empty value counts as done, and a flag that was never stored must read as empty.
    return !getStringForKey(flag).empty();
}
void markDone(std::string_view flag) {
    setStringForKey(flag, "1");
}

}  // namespace tutorial

namespace {

constexpr int kTitlePriority = -998, kTitleLayer = 99999;
constexpr std::int64_t kStageBeforeFirstBoss = 10104;
constexpr int kMysteryShopPage = 104;

class HelpTitle : public Popup {
public:
    HelpTitle(std::string_view icon, const std::string& title, Callback confirmed, const std::string& description)
        : Popup("tutorial/ui_Novices_02", kTitlePriority) {
        setZ(kTitleLayer).setTag(kTitleLayer);
        // An icon without a picture leaves the sprite as the layout has it.
        if (director().assets().hasPicture(icon)) sprite("helpIcon").setPicture(icon);
        setText("helpTitle", "【" + title + "】");
        setText("desc", description);
        // The popup closes before the callback runs, since a callback may switch the scene. An
        // empty callback just closes it.
        const auto confirm = [this, confirmed = std::move(confirmed)] {
            close();
            if (confirmed) confirmed();
        };
        onTap("sureBtn", confirm, sound::kClose);
    }
};

// A chapter that begins on the home screen. Without a flag it is due whenever the level has just been reached.
struct HomeChapter {
    int level, chapter;
    // Exclusive upper bound on the exp within the level. The default of 1 admits only exp 0, while
    // 120 admits 0 to 119.
    std::int64_t expBelow = 1;
    std::string_view flag = {};
};

// Each level occurs once, so at most one row can be due and the order of the rows does not matter.
constexpr HomeChapter kHomeChapters[] = {
    {5, 4},
    {9, 7},
    {12, 9, 120, "help9"},
    {13, 10, 130, "help10_1"},
    {14, 11, 140, "help11"},
    {15, 12, 150, "help12"},
    {11, 13, 110, "help13"},
};

bool isDue(const HomeChapter& row) {
    constexpr int kShopChapter = 13;  // never restarted while it runs
    const PlayerInfo& player = global().playerInfo;
    if (player.getLevel() != row.level || player.exp >= row.expBelow) return false;
    // This row's window spans exp 0 to 109, so a later win can find it due again. Without this
    // test `moveTo` would send the running chapter back to step 1.
    if (row.chapter == kShopChapter && tutorial::inChapter(kShopChapter)) return false;
    return row.flag.empty() || !tutorial::isDone(row.flag);
}

bool hasJustReached(int level) {
    return global().playerInfo.getLevel() == level && global().playerInfo.exp == 0;
}

// The star number must be exactly 1. `checkHelp` marks "help5" as soon as this holds, so the
// chapter starts this way only once.
bool hasJustOpenedFirstBoss(const ConfigRow& stage) {
    return global().battleLevelId == kStageBeforeFirstBoss && global().recordIsFirstAttack &&
           !tutorial::isDone("help5") &&
           global().levelInfos.getLevelStarNum(stage.integer("worldId"), stage.integer("levelId")) == 1;
}

struct Unlock {
    int level;
    std::string_view icon;
    const char* title;
    // A plain function pointer, so a lambda in the table must not capture anything.
    void (*open)();
};

void openMysteryShop() {
    // Set before the switch, so that the page is already chosen when the scene changes.
    global().activitiesIndex = kMysteryShopPage;
    switchScene(scene::kActivities);
}

void openTreasures() {
    global().sellType = sellKind::kTreasures;
    switchScene(scene::kBag);
}

constexpr Unlock kUnlocks[] = {
    {16, "menu/mystery", "瑶奁优品", openMysteryShop},
    {20, "menu/guild", "帮派", [] { hooks().enterGuild(); }},
    {22, "menu/meridian", "经脉", [] { switchScene(scene::kMeridian); }},
    {26, "menu/strengthen", "附魔", [] { switchScene(scene::kEquip); }},
    {28, "menu/tower", "试练塔", [] { switchScene(scene::kTower); }},
    {30, "menu/contest", "比武", [] { switchScene(scene::kContest); }},
    {34, "menu/refine", "精炼", openTreasures},
};

}  // namespace

void showHelpTitle(PopupOwner owner, std::string_view icon, const std::string& title, Callback confirmed,
                   const std::string& description) {
    owner.parent.add<HelpTitle>(icon, title, owner.bind(std::move(confirmed)), description);
}

// The place can change even when the result is false: reaching level 4 sets {3, 1}, but no home
// row has that level, so the caller still switches the scene.
bool checkHelp(const ConfigRow& levelInfo) {
    if (hasJustReached(3)) tutorial::moveTo({2, 1});
    if (hasJustReached(4)) tutorial::moveTo({3, 1});
    if (hasJustOpenedFirstBoss(levelInfo)) {
        tutorial::moveTo({5, 1});
        tutorial::markDone("help5");
    }
    if (hasJustReached(10)) tutorial::moveTo({8, 1});

    // These starting places go home without consulting the table. Otherwise a due row decides: at
    // level 12 with exp 50 and "help9" unset, the place becomes {9, 1}.
    if (!tutorial::atAny({{1, 1}, {2, 1}, {8, 1}})) {
        const auto due = std::ranges::find_if(kHomeChapters, isDue);
        if (due == std::end(kHomeChapters)) return false;
        tutorial::moveTo({due->chapter, 1});
    }
    clearHelpResource();
    switchScene(scene::kHome);
    return true;
}

void shownewOpen(Node& parent) {
    // The level must match exactly: 20 announces the guild, 21 announces nothing. Only the first
    // row of a level is found, so two features cannot share one.
    const auto unlock = std::ranges::find(kUnlocks, global().playerInfo.getLevel(), &Unlock::level);
    if (unlock == std::end(kUnlocks)) return;
    showHelpTitle(parent, unlock->icon, unlock->title, unlock->open, std::string(unlock->title) + "开启了！！");
}

}  // namespace vesk
