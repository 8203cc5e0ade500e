// The login scene: it fetches the server list, shows the chosen server and starts the game login.
#include "net/Services.h"
#include "screens/login/Login.h"
#include "screens/login/LoginRoad.h"

namespace vesk {
namespace {

using login::road;

// The word stands in its colour with the black outline of the layout, on a paper tag that lets black be read.
struct ServerStatus {
    const char* word;
    Color color;
    const char* refusal;  // null for a server that lets players in
};

ServerStatus statusOf(const Json& server) {
    constexpr int kMaintenance = 5, kNotOpen = 6;
    switch (server["status"].smallInteger()) {
        case kMaintenance: return {"维护", {255, 128, 0}, "此服务器当前正在维护"};
        case kNotOpen: return {"停服", kBlack, "此服务器尚未开启"};
        default: return {"正常", {0, 255, 0}, nullptr};
    }
}

void channelUserChanged(const std::string& userId, const std::string& userName, const std::string& token) {
    const bool loggedOut = userId == "logOut";
    global().token = loggedOut ? "" : token;
    if (!loggedOut) global().username = userName;
    if (road().scene) road().scene->setText("sdkttf", loggedOut ? "" : "欢迎用户:" + userName);
}

class LoginScene : public Screen {
public:
    LoginScene() : Screen("login/login_") {
        road().scene = *this;
        global().sessionId.clear();
        global().token.clear();
        playMusic("main.mp3");

        setText("versionLabel", "版本号:" + login::installedVersion());
        onTap("goingame", [this] { onGame(); });
        onTap("usenameSet", login::showUserSetPanel, sound::kClose);
        onTap("SelectServer", [this] { login::showSelectServer(*this, [this] { showServer(); }); });
        if (global().isSDKLogin) {
            hide("userNameBtn");
            client().services.messages.registerLoginResultHandler(channelUserChanged);
        }
        login::askForServers();
    }

    void serversArrived() {
        const Json* server = login::defaultServer();
        if (!server) return autoDialog(*this, "暂无可用的服务器");
        login::useServer(*server);
        showServer();
        if (!global().isSDKLogin) restoreAccount();
    }

private:
    void showServer() {
        const ServerStatus status = statusOf(road().server);
        show("serverNode");
        setText("servername", global().servername);
        label("serverStatus").setText(status.word).setColor(status.color);
    }

    void restoreAccount() {
        const login::Account stored = login::storedAccount();
        setText("userNameText", stored.username);
        if (!stored.isComplete()) return login::showUserSetPanel();
        road().account = stored;
    }

    void onGame() {
        if (!node("serverNode").isVisible()) return login::askForServers();
        if (const char* refusal = statusOf(road().server).refusal) return autoDialog(*this, refusal);
        if (!global().isSDKLogin && !road().account.isComplete()) {
            autoDialog(*this, road().account.username.empty() ? "用户名不能为空" : "密码不能为空");
            return login::showUserSetPanel();
        }
        login::checkUpdateThenLogIn();
    }
};

}  // namespace

void loginIndexScenceInit(Node& parent) {
    parent.add<LoginScene>();
}

const SceneEntry entry{scene::kLogin, loginIndexScenceInit};

void setServer() {
    const Callback then = std::exchange(road().onceServerShown, nullptr);
    if (!road().scene) return;
    LoginScene& scene = static_cast<LoginScene&>(*road().scene);
    scene.serversArrived();
    if (!then || global().serverIp.empty()) return;
    // The list chose this server, not the player: one that lets nobody in is refused as "进入游戏" refuses it.
    if (const char* refusal = statusOf(road().server).refusal) return autoDialog(scene, refusal);
    then();
}

void login::askForServers(Callback then) {
    road().onceServerShown = std::move(then);
    showLoading();
    httpRequestServer("servers");
}

}  // namespace vesk
