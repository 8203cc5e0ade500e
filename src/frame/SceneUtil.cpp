#include "frame/SceneUtil.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "frame/Hooks.h"

namespace vesk {
namespace {

constexpr int kCoverPriority = kMenuPriority - 99999;
constexpr Color kCoverColor{0, 0, 0, 123};
constexpr double kGateToastSeconds = 2.5;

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

Scenes& scenes() {
    return client().state<Scenes>();
}

bool passesLevelGate(std::string_view name) {
    for (const LevelGate& gate : kLevelGates) {
        if (gate.scene != name || !global().hasPlayer() || global().playerInfo.getLevel() >= gate.level) continue;
        hooks().toast(gate.toast, kGateToastSeconds);
        return false;
    }
    return true;
}

bool isRebuiltWhenCurrent(std::string_view name) {
    return name == scene::kLogin || name == scene::kTapToLogin || name == scene::kPrologue;
}

void serveSceneRequest() {
    const SceneRequest request = std::exchange(global().ChangeScene, SceneRequest::None);
    if (request == SceneRequest::TapToLogin) switchScene(scene::kTapToLogin);
    if (request == SceneRequest::Login) switchScene(scene::kLogin);
}

// Makes the next scene and gives its content node.
Node& prepareScene(std::string_view name) {
    if (Node* old = director().runningScene()) {
        const auto touched = [name = std::string(name)](const Touch&) {
            log::info("切换场景遮罩:{}", name);
            return true;
        };
        old->add<ColorLayer>(kCoverColor).setTouchHandler({.priority = kCoverPriority, .began = touched});
    }
    director().replaceScene(std::make_unique<Node>());
    Node& root = director().nextScene()->setName(std::string(name)).add();
    root.onUpdate([](double) { serveSceneRequest(); });
    root.onEntered([] { scenes().isSwitching = false; });
    return root.add();
}

}  // namespace

bool switchScene(std::string_view name, const SceneInit& init) {
    if (!passesLevelGate(name)) return false;
    if (name == scenes().currentName && !isRebuiltWhenCurrent(name)) return false;
    if (scenes().isSwitching) {
        log::info("切换中。。。");
        return false;
    }

    log::info("scene {}", name);
    scenes().isSwitching = true;
    if (scenes().currentName == scene::kLogin) director().assets().emptyPictureCache();
    scenes().currentName = std::string(name);
    hooks().leavingScene();
    global().NoticeNode.reset();

    Node& content = prepareScene(scenes().currentName);
    if (init) init(content);
    return true;
}

bool switchScene(std::string_view name) {
    const auto found = hooks().scenes.find(name);
    if (found == hooks().scenes.end()) throw Error("场景 {} 未被注册，请查看", name);
    return switchScene(name, found->second);
}

const std::string& currentSceneName() {
    return scenes().currentName;
}
bool isSwitchingScene() {
    return scenes().isSwitching;
}

Node& runningScene() {
    Node* scene = director().runningScene() ? director().runningScene() : director().nextScene();
    if (!scene) throw Error("there is no scene yet");
    return *scene;
}

float ResolutionAdjustmentValue() {
    const float half = (windowSize().height - 480) / 2;
    return half == 0 ? 0 : half + 0.1f;
}

Vec2 designOrigin(Size frame, Size window) {
    constexpr float kDesignWidth = 320, kDesignHeight = 480;
    const bool widerThanDesign = frame.width / kDesignWidth > frame.height / kDesignHeight;
    if (widerThanDesign) return {(window.width - kDesignWidth) / 2, 0};
    return {0, (window.height - kDesignHeight) / 2};
}

}  // namespace vesk
