// From a token to a loaded player: login, setPlayer, the announcements, then the whole state.
// These replies belong to no screen, as a lost session is renewed from wherever the player is.
#include "base/Text.h"
#include "data/Tables.h"
#include "frame/SdkUtil.h"
#include "net/Services.h"
#include "screens/battle/Battle.h"
#include "screens/login/Login.h"
#include "screens/login/LoginRoad.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace login {
namespace {

constexpr HandleKey kLogin = replyKey("LoginIndexScence", 1), kSetPlayer = replyKey("LoginIndexScence", 2),
                    kGetData = replyKey("LoginIndexScence", 3), kNotice = replyKey("LoginIndexScence", 4);
constexpr std::string_view kPlayerExists = "10001", kNoPlayerYet = "10002";
constexpr int kLastNonRefusal = 20000;

void send(std::string_view path, const Query& query, HandleKey key, ReplyHandler handler) {
    setReplyHandler(key, std::move(handler));
    showLoading();
    httpRequest(path, query, key);
}

// A lesson that one player left half done would point the next at heroes and buttons that are not there.
void leaveOthersTutorial(const PlayerInfo& player) {
    const std::string loaded = fmt::format("{}/{}", global().SERVERKEY, player.playerId);
    const std::string before = std::exchange(road().loadedPlayer, loaded);
    if (!before.empty() && before != loaded) tutorial::moveTo({0, 0});
}

void dataLoaded(const ReplyEnvelope& reply) {
    setGlobalData(reply.data);
    // The record of an earlier login may still be there, so it is the reply that must hold one.
    if (!reply.data["cardPlayer"].isObject()) return autoDialog("读取玩家数据失败");

    const PlayerInfo& player = global().playerInfo;
    leaveOthersTutorial(player);
    if (player.getLevel() == 1 && player.exp == 0) return startPrologue();
    client().services.native.methods({"submitExtendData", std::to_string(player.playerId), player.name,
                                      std::to_string(player.getLevel()), global().SERVERKEY, global().servername});
    switchScene(scene::kHome);
}

void noticesLoaded(const ReplyEnvelope& reply) {
    setGlobalData(reply.data);
    global().Notice = reply.data;
    send(endpoint::getDataUrl, {}, kGetData, dataLoaded);
}

bool loadsPlayerFrom(std::string_view sceneName) {
    return sceneName == scene::kLogin || sceneName == scene::kCreateRole || sceneName == scene::kReplayBattle;
}

void playerLookedUp(const ReplyEnvelope& reply) {
    if (reply.action == kPlayerExists) {
        if (loadsPlayerFrom(currentSceneName())) send(endpoint::notice, {}, kNotice, noticesLoaded);
    } else if (reply.action == kNoPlayerYet) {
        road().iscreate = true;
        switchScene(scene::kCreateRole);
    } else {
        autoDialog("设置玩家失败");
    }
}

void loginAnswered(const ReplyEnvelope& reply) {
    client().services.messages.stopItoolIosAssistive();
    global().sessionId = reply.sessionId;

    const int code = resultCode(reply);
    const bool wasPending = std::exchange(road().iscreate, isRefusal(code));
    if (isRefusal(code)) {
        if (!global().isSDKLogin) return autoDialog(refusalText(code));
        switchScene(scene::kTapToLogin);
    } else if (code == kSuccess) {
        if (!global().isSDKLogin && !road().hasReconnected && !wasPending) storeAccount(road().account);
        if (!std::exchange(road().isSetPlayer, false)) onSetPlayer();
    }
}

}  // namespace

void sendLogin(std::string_view name, std::string_view token, std::string_view channel) {
    send(endpoint::login, {{"name", name}, {"password", token}, {"sdk", channel}}, kLogin, loginAnswered);
}

void onSetPlayer() {
    send(endpoint::setPlayer, {}, kSetPlayer, playerLookedUp);
}

int resultCode(const ReplyEnvelope& reply) {
    return Json(reply.action).smallInteger();
}
bool isRefusal(int code) {
    return code > kLastNonRefusal;
}

std::string refusalText(int code) {
    const ConfigRow* row = tables()["exceptions_config"].find(code);
    return row ? row->text("name") : fmt::format("操作失败（{}）", code);
}

}  // namespace login

void userlogin() {
    const login::Account& account = login::road().account;
    if (global().isSDKLogin) {
        if (!sdkUtil().token().empty())
            return login::sendLogin(global().account, sdkUtil().token(), sdkUtil().actionPl());
        switchScene(scene::kTapToLogin);
    } else if (!global().token.empty() && global().account.empty()) {
        login::sendLogin("", global().token, "pp");  // a token that the native layer reported
    } else if (account.isComplete()) {
        login::askAccountService("auth", account);
        global().username = account.username;
    } else {
        showAlter(runningScene(), "用户名和密码不能为空", login::showUserSetPanel);
    }
}

void reconnect() {
    login::road().hasReconnected = true;
    if (!global().isSDKLogin) global().token.clear();  // so that the account service is asked again
    // Until a server list has come through there is no server to log in to: the list comes first, as when the login
    // scene opens. Should the scene then ask for the account, its panel leads on.
    if (global().serverIp.empty()) {
        return login::askForServers([] {
            if (!login::road().isSetPlayer) userlogin();
        });
    }
    userlogin();
}

}  // namespace vesk
