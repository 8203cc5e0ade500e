/*
 * Switches from one scene to the next. switchScene checks the level gate, the current name and the
 * switching flag; buildScene then makes an empty scene and lets the screen's init function fill
 * it. If that throws, fallBack tries other screens and at last shows a bare notice with a quit
 * button. The flag is set when building starts and cleared when the new scene's root is entered,
 * and until then switchScene refuses further switches.
 */
#include "frame/SceneUtil.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "frame/Hooks.h"

namespace vesk {
namespace {

constexpr int kCoverPriority = kMenuPriority - 99999;
constexpr Color kCoverColor{0, 0, 0, 123};
constexpr double kGateToastSeconds = 2.5;

constexpr std::string_view kCannotOpen = "这个界面打不开了，游戏文件可能已损坏，请重新安装游戏";
constexpr std::string_view kCannotStart = "游戏文件已损坏，无法启动\n请重新安装游戏";
constexpr std::string_view kQuitText = "退出游戏";
constexpr Color kQuitColor{120, 36, 28};
constexpr float kNoticeFontSize = 14, kNoticeMargin = 20, kQuitWidth = 120, kQuitHeight = 40;

struct LevelGate {
    std::string_view scene;
    int level;
    const char* toast;
};

constexpr LevelGate kLevelGates[] = {
    {scene::kGrab, 10, "夺宝10级开启"},
    {"SignReward", 13, "签到13级开启"},
    {"LevelReward", 5, "等级礼包5级开启"},
    {scene::kArena, 14, "擂台14级开启"},
    {scene::kShop, 5, "商店5级开启"},
    {scene::kMeridian, 22, "经脉22级开启"},
    {scene::kTower, 28, "试练塔28级开启"},
    {scene::kEquipEnchant, 26, "装备附魔26级开启"},
    {scene::kTreasureRefine, 34, "宝物进阶34级开启"},
    {scene::kContest, 30, "比武30级开启"},
};

struct Scenes {
    std::string currentName = "(none)";  // "" is the name of the replay battles
    bool isSwitching = false;
};

std::vector<std::pair<std::string_view, SceneInit>>& signedUp() {
    // A static inside the function is made on first use, so screens may sign up during static
    // initialisation in whatever order their source files run. The names are kept as views and
    // must outlive the list.
    static std::vector<std::pair<std::string_view, SceneInit>> entries;
    return entries;
}

Scenes& scenes() {
    return client().state<Scenes>();
}

bool passesLevelGate(std::string_view name) {
    for (const LevelGate& gate : kLevelGates) {
        // Level 10 passes a gate of 10 and level 9 does not. Without a player, or for a scene
        // missing from the table, there is no gate.
        if (gate.scene != name || !global().hasPlayer() || global().playerInfo.getLevel() >= gate.level) continue;
        hooks().toast(gate.toast, kGateToastSeconds);
        return false;
    }
    return true;
}

// The server's table of scenes, whose numbers begin the reply keys. Several screens switch under other names.
bool isInSceneTable(std::string_view name) {
    return std::ranges::find(kKeyOwners, name, &KeyOwner::name) != std::end(kKeyOwners);
}

bool isRebuiltWhenCurrent(std::string_view name) {
    return name == scene::kLogin || name == scene::kTapToLogin || name == scene::kPrologue;
}

void serveSceneRequest() {
    // The request is cleared before it is served, so it leads to one attempt and is not repeated
    // each frame.
    const SceneRequest request = std::exchange(global().ChangeScene, SceneRequest::None);
    if (request == SceneRequest::TapToLogin) switchScene(scene::kTapToLogin);
    if (request == SceneRequest::Login) switchScene(scene::kLogin);
}

// Makes the next scene and gives its content node.
Node& prepareScene(std::string_view name) {
    if (Node* old = director().runningScene()) {
        // The name is copied because the callback runs later, when the view's text may be gone.
        const auto touched = [name = std::string(name)](const Touch&) {
            log::info("切换场景遮罩:{}", name);
            return true;
        };
        // The old scene stays until the director changes over, so the cover is there to catch taps
        // on its buttons meanwhile.
        old->add<ColorLayer>(kCoverColor).setTouchHandler({.priority = kCoverPriority, .began = touched});
    }
    director().replaceScene(std::make_unique<Node>());
    Node& root = director().nextScene()->setName(std::string(name)).add();
    // These callbacks sit on a node above the content, apart from whatever a screen sets on the
    // node it is given.
    root.onUpdate([](double) { serveSceneRequest(); });
    root.onEntered([] { scenes().isSwitching = false; });
    return root.add();
}

// Makes the next scene and builds its screen; false, once the error has been reported, when the screen cannot be built.
bool buildScene(std::string_view name, const SceneInit& init) {
    log::info("scene {}", name);
    scenes().isSwitching = true;
    // Must run before currentName is overwritten, since it asks whether the login scene is the one
    // being left.
    if (scenes().currentName == scene::kLogin) director().assets().emptyPictureCache();
    scenes().currentName = std::string(name);
    hooks().leavingScene();
    global().NoticeNode.reset();

    Node& content = prepareScene(scenes().currentName);
    try {
        // An empty init is allowed and leaves an empty scene, which counts as built.
        if (init) init(content);
        return true;
    } catch (const std::exception& error) {
        director().report(error.what());
        return false;
    }
}

// The last resort, when not even a login screen can be built: it needs no file but the typeface.
void showCannotStart(Node& content) {
    const Size size = windowSize();
    content.add<ColorLayer>(kBlack, size);
    content.add<Label>(std::string(kCannotStart), kNoticeFontSize)
        .setWrapWidth(size.width - 2 * kNoticeMargin)
        .setAlign(Align::Centre)
        .setPosition({size.width / 2, size.height * 0.6f});
    Button& quit = content.add<Button>().setText(std::string(kQuitText));
    quit.caption().setFontSize(kNoticeFontSize);
    quit.setSize({kQuitWidth, kQuitHeight}).setPosition({size.width / 2, size.height * 0.35f});
    quit.add<ColorLayer>(kQuitColor, Size{kQuitWidth, kQuitHeight}).setZ(-1);
    quit.onTap([] { client().quit(); });
}

// A screen that cannot be built (a layout that does not parse, in a damaged install) must not leave the player on an
// empty scene: the screen the player came from is built again, else home or a login screen, and tells what happened.
void fallBack(std::string_view failed, const std::string& cameFrom) {
    // If a shop opened from home fails during a session, the candidates are home, home again and a
    // login screen; the second home is skipped as already tried.
    std::vector<std::string_view> candidates{cameFrom};
    if (!global().sessionId.empty()) candidates.push_back(scene::kHome);
    candidates.push_back(scene::kLogin);
    if (global().isSDKLogin) candidates.push_back(scene::kTapToLogin);

    std::vector<std::string_view> tried{failed};
    for (const std::string_view candidate : candidates) {
        const auto found = hooks().scenes.find(candidate);
        if (found == hooks().scenes.end() || std::ranges::find(tried, candidate) != tried.end()) continue;
        tried.push_back(candidate);
        // Calls buildScene, not switchScene, because the failed attempt left isSwitching set and
        // switchScene would refuse. This also passes by the level gates.
        if (!buildScene(candidate, found->second)) continue;
        // The alert waits until the rebuilt scene has been entered, because at this point it is
        // still only the next scene.
        director().nextScene()->onEntered([] { director().guard([] { hooks().alert(std::string(kCannotOpen)); }); });
        return;
    }
    showCannotStart(prepareScene(scenes().currentName));
}

}  // namespace

SceneEntry::SceneEntry(std::string_view name, SceneInit init) {
    signedUp().emplace_back(name, std::move(init));
}

std::map<std::string_view, SceneInit> registeredScenes() {
    std::map<std::string_view, SceneInit> all;
    for (const auto& [name, init] : signedUp()) {
        // A name used twice stops with an error; otherwise emplace would silently keep the first
        // screen and ignore the second.
        if (!all.emplace(name, init).second) throw Error("two screens sign up as the scene {}", name);
    }
    return all;
}

bool switchScene(std::string_view name, const SceneInit& init) {
    if (!isInSceneTable(name)) log::info("场景 {} 未被注册，请查看", name);
    if (!passesLevelGate(name)) return false;
    if (name == scenes().currentName && !isRebuiltWhenCurrent(name)) return false;
    if (scenes().isSwitching) {
        log::info("切换中。。。");
        return false;
    }

    // A copy, because buildScene overwrites currentName and fallBack still needs the old one.
    const std::string cameFrom = scenes().currentName;
    if (buildScene(name, init)) return true;
    fallBack(name, cameFrom);
    // False even if fallBack has put up another scene: the one asked for is not coming.
    return false;
}

bool switchScene(std::string_view name) {
    const auto found = hooks().scenes.find(name);
    if (found == hooks().scenes.end()) throw Error("no screen signed up as the scene {}", name);
    return switchScene(name, found->second);
}

const std::string& currentSceneName() {
    return scenes().currentName;
}
bool isSwitchingScene() {
    return scenes().isSwitching;
}

Node& runningScene() {
    // Before the first scene runs, the one being prepared stands in for it.
    Node* scene = director().runningScene() ? director().runningScene() : director().nextScene();
    if (!scene) throw Error("there is no scene yet");
    return *scene;
}

float ResolutionAdjustmentValue() {
    const float half = (windowSize().height - 480) / 2;
    // Half the height beyond 480, plus 0.1 unless it is zero: 568 gives 44.1, 480 gives 0, and 460
    // gives -9.9.
    return half == 0 ? 0 : half + 0.1f;
}

Vec2 designOrigin(Size frame, Size window) {
    constexpr float kDesignWidth = 320, kDesignHeight = 480;
    // Compares the frame's shape with 320 by 480. A 768 by 1024 frame gives 2.4 against about
    // 2.13, so the spare room is at the sides: a window 360 wide puts the origin at x = 20. Equal
    // ratios take the vertical branch.
    const bool widerThanDesign = frame.width / kDesignWidth > frame.height / kDesignHeight;
    if (widerThanDesign) return {(window.width - kDesignWidth) / 2, 0};
    return {0, (window.height - kDesignHeight) / 2};
}

}  // namespace vesk
