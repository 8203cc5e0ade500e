/*
 * Sends requests and brings each reply to its handler. A keyed request finds its handler through
 * the key in the reply and a shared table; other requests carry their own callback, which reads
 * the response through parseResponse. Both ways go through decode, which takes down the overlay,
 * deals with failures and sets the server's clock before a handler runs. The shared state lives in
 * ServerTraffic, one for each client.
 */
#include "frame/HttpUtil.h"

#include "base/Log.h"
#include "engine/Layout.h"
#include "frame/Hooks.h"
#include "frame/SdkUtil.h"
#include "net/ServerClock.h"

namespace vesk {
namespace {

// Touches are offered by ascending priority, so this low number puts the overlay ahead of nodes
// with higher ones.
constexpr int kOverlayPriority = -50000, kOverlayZ = 88;
constexpr int kLoginSceneIndex = 1;
// Key 2000 is still left out of backRequest; 2001 is the first to be recorded.
constexpr HandleKey kLastUnrecordedKey{2000};
constexpr double kReturnToLoginToast = 5;

// What the requests of every screen share: the handlers that wait for keyed replies, the server's clock as the replies
// tell it, the last keyed request, and the loading overlay.
struct ServerTraffic {
    // An entry stays after its reply and serves later replies with that key until it is replaced.
    std::map<HandleKey, ReplyHandler> SceneHandlerResponse;
    ServerClock clock{client().services.clock};
    BackRequest backRequest;
    Handle<Node> overlay;
};

ServerTraffic& traffic() {
    return client().state<ServerTraffic>();
}

enum class Peer { GameServer, AccountService };

std::string accountServiceUrl(const Query& query) {
    return fmt::format("{}{}?{}", client().settings.accountService, endpoint::AccountCenter, query.text());
}

void send(const std::string& url, std::function<void(const HttpResponse&)> done) {
    client().services.http.get(
        url, [done = std::move(done)](const HttpResponse& response) { director().guard([&] { done(response); }); });
}

void sendKeyed(std::string_view path, const Query& query, HandleKey key,
               std::function<void(const HttpResponse&)> done) {
    log::info("request {} with key {}", path, key.value);
    // The account service has its own base address. Its URL carries neither session id nor key,
    // and the request is not recorded in backRequest.
    if (path == endpoint::AccountCenter) return send(accountServiceUrl(query), std::move(done));
    if (key > kLastUnrecordedKey) traffic().backRequest = {std::string(path), query, key};
    send(gameUrl(global().serverIp, path, global().sessionId, query, key.value), std::move(done));
}

// The steps that every reply goes through. The body is never logged: it may hold a session id or a token.
std::optional<ReplyEnvelope> decode(const HttpResponse& response, Peer peer) {
    // Comes first so that the overlay goes on failures too, and so that an overlay raised by a
    // handler's next request is not taken down by this reply.
    hideLoading();
    log::info("reply with status {}", response.status);
    if (response.status != kHttpOk) {
        (peer == Peer::AccountService ? hooks().showCloseAPP : hooks().showDropped)();
        return std::nullopt;
    }
    if (isBlankBody(response.body)) {
        hooks().toast("错误！！ 服务器返回空白页", kReturnToLoginToast);
        return std::nullopt;
    }
    auto reply = ReplyEnvelope::parse(response.body);
    if (!reply) {
        client().onScriptError("the reply is not JSON");
        return std::nullopt;
    }
    if (!reply->msg.empty()) hooks().broadcast(reply->msg);
    traffic().clock.set(reply->resTime);
    return reply;
}

// Gives true when the reply was a session directive and has been dealt with, so the caller must
// not treat it as data.
bool obeyDirective(const ReplyEnvelope& reply) {
    switch (reply.directive()) {
        case Directive::None: return false;
        case Directive::Reload: hooks().showReload(); break;
        case Directive::LogIn:
            if (!global().isSDKLogin) global().token.clear();  // so that the account service is asked again
            hooks().userlogin();
            break;
    }
    return true;
}

void dispatchUnkeyed(const ReplyEnvelope& reply, Peer peer) {
    if (obeyDirective(reply)) return;
    if (reply.method == "servers") {
        global().Server_config = reply.data;
        for (const Json& server : reply.data.items()) log::info("server {}", server["srvKey"].text());
        // The list is stored whoever sent it, but only the account service's answer moves the
        // login on.
        if (peer == Peer::AccountService) hooks().setServer();
        return;
    }
    if (reply.method == "reg") hooks().regResponse(reply);
    if (reply.method == "auth") hooks().authResponse(reply);
    log::info("No scene name");
}

// Gives the key whose handler has had the reply.
std::optional<HandleKey> dispatch(const HttpResponse& response, Peer peer) {
    const auto reply = decode(response, peer);
    if (!reply) return std::nullopt;
    if (!reply->key) {
        dispatchUnkeyed(*reply, peer);
        return std::nullopt;
    }

    const HandleKey key = *reply->key;
    const auto found = traffic().SceneHandlerResponse.find(key);
    // Keys whose scene index is below 1 are refused even if a handler is registered for them.
    if (key.sceneIndex() < kLoginSceneIndex) {
        log::warning("error! Tag {}", key.value);
    } else if (found == traffic().SceneHandlerResponse.end()) {
        log::info("No scene name");
    } else {
        // Cleared before the handler runs, so that a request which the handler sends is recorded
        // and not wiped afterwards. Replies for the login scene itself, index 1, leave the record
        // alone.
        if (key.sceneIndex() > kLoginSceneIndex) {
            traffic().backRequest.url.clear();
            log::info("历史链接删除");
        }
        const ReplyHandler handler = found->second;  // a copy: it may register its successor
        handler(*reply);
        return key;
    }
    return std::nullopt;
}

void completeKeyed(HandleKey key, const Callback& failed, const HttpResponse& response) {
    // Anything but the request's own key counts as failure: a lost connection, a reply without a
    // key such as a directive, a key without a handler, or a reply under a different key, even if
    // that key's handler has run.
    if (dispatch(response, Peer::GameServer) != key && failed) failed();
}

ReplyHandler boundTo(Node& owner, ReplyHandler handler, ReplyHandler whenGone) {
    return [owner = Handle<Node>(owner), handler = std::move(handler),
            whenGone = std::move(whenGone)](const ReplyEnvelope& reply) {
        // The owner is looked up when the reply arrives, not when the request is sent. Either
        // function may be empty, and then the reply is dropped silently.
        if (const ReplyHandler& chosen = owner ? handler : whenGone) chosen(reply);
    };
}

Callback boundTo(Node& owner, Callback callback) {
    // An empty callback stays empty instead of being wrapped, because callers test it before they
    // call it.
    return callback ? Callback(owner.bound(std::move(callback))) : nullptr;
}

}  // namespace

void mergeReply(const ReplyEnvelope& reply) {
    setGlobalData(reply.data);
}

void request(Node& owner, std::string_view path, const Query& query, HandleKey key, ReplyHandler handler,
             RequestOptions options) {
    // Raised before sending, so that decode finds it even if the reply were to arrive during the
    // call.
    if (options.overlay) showLoading();
    sendKeyed(path, query, key,
              [key, handler = boundTo(owner, std::move(handler), std::move(options.whenGone)),
               failed = boundTo(owner, std::move(options.failed))](const HttpResponse& response) {
                  // Only now, so that two requests in flight under one key each get their own reply.
                  setReplyHandler(key, handler);
                  completeKeyed(key, failed, response);
              });
}

void request(Node& owner, std::string_view path, const Query& query, ReplyHandler handler, RequestOptions options) {
    if (options.overlay) showLoading();
    httpRequestWithHandler(path, query,
                           [handler = boundTo(owner, std::move(handler), std::move(options.whenGone)),
                            failed = boundTo(owner, std::move(options.failed))](const HttpResponse& response) {
                               // A directive also ends in `failed`, since parseResponse gives
                               // nothing once it has obeyed one.
                               if (const auto reply = parseResponse(response)) return handler(*reply);
                               if (failed) failed();
                           });
}

void setReplyHandler(HandleKey key, ReplyHandler handler) {
    traffic().SceneHandlerResponse[key] = std::move(handler);
}

void httpRequest(std::string_view path, const Query& query, HandleKey key, Callback failed) {
    // The handler must be in the table by the time the reply arrives, through setReplyHandler;
    // otherwise the reply is only logged and `failed` runs.
    sendKeyed(path, query, key, std::bind_front(completeKeyed, key, std::move(failed)));
}

void httpRequestWithHandler(std::string_view path, const Query& query,
                            std::function<void(const HttpResponse&)> handle) {
    log::info("request {}", path);
    send(gameUrl(global().serverIp, path, global().sessionId, query), std::move(handle));
}

std::optional<ReplyEnvelope> parseResponse(const HttpResponse& response) {
    // Forgets the last keyed request whatever the response holds, whereas a keyed reply does so
    // only once its handler has been found.
    traffic().backRequest.url.clear();
    auto reply = decode(response, Peer::GameServer);
    if (reply && obeyDirective(*reply)) return std::nullopt;
    return reply;
}

void httpRequestServer(std::string_view method) {
    const bool viaChannel = global().isSDKLogin;
    const Query query{{"method", method},
                      {"os", viaChannel ? "android-qobrix" : "test"},
                      {"pl", viaChannel ? sdkUtil().actionPl() : "baidu"},
                      {"gn", "vesk"}};
    log::info("request {}", endpoint::AccountCenter);
    // The peer matters twice: a bad status calls showCloseAPP instead of showDropped, and a server
    // list calls setServer.
    send(accountServiceUrl(query), [](const HttpResponse& response) { dispatch(response, Peer::AccountService); });
}

void httpRequestVersionServer(const std::string& address) {
    // Treated as the game server's reply, so a bad status shows the dropped notice and a server
    // list is stored without calling setServer.
    send(address, [](const HttpResponse& response) { dispatch(response, Peer::GameServer); });
}

void showLoading(Node* parent) {
    // During a switch the overlay goes to the new scene, whose request it covers.
    if (!parent) parent = director().nextScene() ? director().nextScene() : director().runningScene();
    if (!parent) return log::warning("当前场景不存在，无法展示loading界面");
    // Removes the earlier overlay before its handle is overwritten; otherwise that one would stay
    // on screen with nothing left to remove it.
    hideLoading();
    traffic().overlay = parent->add<Layout>("loading").setZ(kOverlayZ);
    // Without a `began` callback the handler claims each touch that it is offered.
    traffic().overlay->setTouchHandler({.priority = kOverlayPriority});
}

void hideLoading() {
    traffic().overlay.remove();
}
bool isLoading() {
    return static_cast<bool>(traffic().overlay);
}
std::int64_t getServerTime() {
    return traffic().clock.getServerTime();
}
const BackRequest& backRequest() {
    return traffic().backRequest;
}

}  // namespace vesk
