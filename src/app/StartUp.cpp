#include "app/StartUp.h"

#include "base/Log.h"
#include "engine/Scheduler.h"
#include "frame/Hooks.h"
#include "frame/PowerManager.h"
#include "frame/SceneUtil.h"
#include "frame/SdkUtil.h"
#include "net/Services.h"
#include "platform/DesktopChannel.h"
#include "screens/equip/Equipment.h"
#include "screens/guild/Guild.h"
#include "screens/hero/Hero.h"
#include "screens/login/Login.h"
#include "screens/login/Notices.h"
#include "screens/treasure/Treasures.h"
#include "ui/Bars.h"
#include "ui/GlobalUI.h"
#include "ui/MusicManager.h"
#include "ui/NoticeManager.h"
#include "ui/Prompts.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

void registerScene(Hooks& hooks) {
    hooks.scenes = registeredScenes();
}

void connectToolkit(Hooks& hooks) {
    hooks.toast = [](const std::string& text, double seconds) { autoDialog(text, seconds); };
    hooks.alert = [](const std::string& text) { showAlter(text); };
    hooks.broadcast = [](const std::vector<Broadcast>& records) { noticeManager().setNetDate(records); };
    hooks.refreshTopBar = [] { TopInit(); };
    hooks.leavingScene = [] {
        TopReset();
        clearHelpResource();
    };
    hooks.enterGuild = enterGuild;
    hooks.showPlayerInfo = showPlayerInfo;
}

void connectLoginRoad(Hooks& hooks) {
    hooks.showDropped = showDropped;
    hooks.showReload = showReload;
    hooks.showCloseAPP = [] { showCloseAPP(); };
    hooks.userlogin = userlogin;
    hooks.setServer = setServer;
    hooks.authResponse = authResponse;
    hooks.regResponse = regResponse;
}

void connectDetailPopups(Hooks& hooks) {
    hooks.showHeroDetail = [](Node& parent, Tid tid) { showHeroInfo(parent, tid); };
    hooks.showEquipDetail = [](Node& parent, Tid tid) { showEquipInfo(parent, tid); };
    hooks.showTreasureDetail = [](Node& parent, Tid tid) { showTreasuresInfo(parent, tid); };
    hooks.showItemDetail = [](Node& parent, Tid tid) { showItemInfo(parent, tid); };
}

void initGlobalData(Client& client) {
    client.director.onTimelineSound = playSound;
    noticeManager();  // reads the local tips, and logs them, at start-up rather than at the first broadcast
    client.global.onError = [](const std::string& text) { autoDialog(text, kReturnToLoginSeconds); };
    client.global.onPlayerMerged = [&client] {
        const PlayerInfo& player = client.global.playerInfo;
        client.services.native.methods({"setTalkingDataUser", std::to_string(player.playerId),
                                        std::to_string(player.getLevel()), client.global.SERVERKEY, player.name});
    };
}

// The share and login handlers come with the global state; the connection check is the last of start-up's listeners.
void listenToNativeLayer(Client& client) {
    MessageManager& messages = client.services.messages;
    messages.registerShareResultHandler([](int result) {
        log::info("share result {}", result);
        if (result == 0) return claimShareReward();
        showAlter("很遗憾，你分享失败了");
    });
    messages.registerLoginResultHandler(
        [](const std::string& userId, const std::string& name, const std::string& token) {
            log::info("login result for {} {}", userId, name);
            if (userId == "logOut") return global().token.clear();
            global().username = name;
            global().token = token;
        });
}

// The engine's numbers for the kinds of device.
#if defined(_WIN32)
constexpr int kPlatformCode = 0;
#elif defined(__ANDROID__)
constexpr int kPlatformCode = 3;
#elif defined(__APPLE__)
constexpr int kPlatformCode = 2;
#else
constexpr int kPlatformCode = 1;
#endif

// Nothing reads it: the layouts fit every height themselves. It tells a report where the window stood.
void logDesignOrigin(const Renderer& renderer) {
    const Size frame = renderer.outputSize(), window = windowSize();
    log::info("frame {}x{}, scales {:.4g} {:.4g}, window {}x{}", frame.width, frame.height, frame.width / 320,
              frame.height / 480, window.width, window.height);
    const Vec2 origin = designOrigin(frame, window);
    log::info("designOrigin {} {}", origin.x, origin.y);
}

void everyWhileInSession(double seconds, Callback step) {
    director().scheduler().every(nullptr, seconds, [step = std::move(step)] {
        if (!global().sessionId.empty()) step();
    });
}

}  // namespace

void lendDialogs(DesktopChannel& channel) {
    channel.confirm = [](const std::string& question, Callback agreed) {
        showAlter(runningScene(), question, std::move(agreed));
    };
    channel.notify = [](const std::string& text) { autoDialog(text); };
}

void startUp(Client& client) {
    log::info("当前设备为:{}", kPlatformCode);
    client.director.makeCurrent();
    // Each step needs the ones before it; a failure ends the start-up at that step.
    client.director.guard([&client] {
        connectToolkit(*client.hooks);
        connectLoginRoad(*client.hooks);
        connectDetailPopups(*client.hooks);
        initGlobalData(client);
        listenToNativeLayer(client);
        registerScene(*client.hooks);

        sdkUtil().init();
        switchScene(client.global.isSDKLogin ? scene::kTapToLogin : scene::kLogin);
        logDesignOrigin(client.services.renderer);
        everyWhileInSession(1, PowerManager::update);
        everyWhileInSession(NoticeManager::kTickSeconds, [] { noticeManager().update(); });
        client.services.messages.registerCheckConnectHandler([] { musicManager().applyStoredSwitches(); });
        // Last, so that what is stored as off also silences the music that the first screen started.
        musicManager().applyStoredSwitches();
    });
}

}  // namespace vesk
