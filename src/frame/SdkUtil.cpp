/*
 * Talks to the distribution channel through the native bridge, which takes a list of strings and
 * answers through a callback. `init` asks for the channel's code; the answer picks the flow from
 * `sdk_config` and then starts listening for events. Login and logout events do not switch scenes
 * themselves but leave a request in `global().ChangeScene`. A payment goes straight to the SDK or
 * waits for the server's order, as the flow says, and the paid event later reloads the player's
 * state.
 */
#include "frame/SdkUtil.h"

#include "base/Log.h"
#include "base/Text.h"
#include "data/Tables.h"
#include "frame/Hooks.h"
#include "frame/HttpUtil.h"
#include "net/Services.h"

namespace vesk {
namespace {

// "Global" has number 38 in the table of owners, so this key is 38 * 1000 + 1 = 38001.
constexpr HandleKey kShareReward = replyKey("Global", 1);

NativeBridge& native() {
    return client().services.native;
}

// The handler runs only if `parseResponse` yields an envelope; after a failed reply the caller
// gets no call at all.
void ask(std::string_view path, const Query& query, ReplyHandler handler) {
    showLoading();
    httpRequestWithHandler(path, query, [handler = std::move(handler)](const HttpResponse& response) {
        if (const auto reply = parseResponse(response)) handler(*reply);
    });
}

}  // namespace

SdkUtil& sdkUtil() {
    return client().state<SdkUtil>();
}

void SdkUtil::init() {
    native().methods({"getMetaData", "pl"},
                     [this](const std::string&, const std::string& channel) { channelKnown(channel); });
}

void SdkUtil::channelKnown(const std::string& code) {
    actionPl_ = code;
    const ConfigTable& channels = tables()["sdk_config"];
    // A code without a row of its own reads the "default" row, while `actionPl_` keeps the real
    // code.
    const std::string& flow = channels.at(channels.find(code) ? code : "default").text("actionCode");
    flow_ = flow == "1" ? Flow::Direct : flow == "2" ? Flow::Ordered : Flow::Unknown;
    // Listening starts after `flow_` is set, because `loggedIn` reads a message differently in
    // each flow.
    native().methods({"setSdkHandl"}, [this](const std::string& event, const std::string& message) {
        director().guard([&] { sdkEvent(event, message); });
    });
}

// The answers to these two may hold a token, so they are not even logged.
void SdkUtil::doLogin() {
    native().methods({"sdkLogin"});
}
void SdkUtil::doLogout() {
    native().methods({"sdkLoginOut"});
}

void SdkUtil::sdkEvent(const std::string& code, const std::string& message) {
    // Only the code is logged, since a login message carries the token.
    log::info("SDK event {}", code);
    // Before `::` the language ignores functions, so `sdkEvent::` finds the scope of the codes and
    // not this method.
    if (code == sdkEvent::kLoggedOut) {
        global().token.clear();
        global().ChangeScene = SceneRequest::TapToLogin;
    } else if (code == sdkEvent::kLoggedIn) {
        loggedIn(message);
    } else if (code == sdkEvent::kPaid) {
        paid(message);
    } else if (code == sdkEvent::kShared) {
        ask(endpoint::shareReward, {}, mergeReply);
    }
}

void SdkUtil::loggedIn(const std::string& message) {
    if (flow_ == Flow::Direct) {
        // Text that does not parse becomes a default `Json` and goes through the same test as a
        // message without its fields. A rejected login leaves account, token and scene as they
        // were.
        const Json login = Json::parse(message).value_or(Json());
        if (!login["uid"].present() || !login["token"].present()) return log::warning("malformed login message");
        global().account = login["uid"].text();
        token_ = login["token"].text();
    } else if (flow_ == Flow::Ordered) {
        global().account.clear();
        token_ = message;
    }
    global().ChangeScene = SceneRequest::Login;
}

void SdkUtil::doPay(const ConfigRow& recharge) {
    // The fields are price, product id, name and count. A row of 6 yuan starts as price "6" and
    // count "1", and the swap below makes it price "1" and count "6".
    PayInfo pay{recharge.text("rmb"), recharge.key(), recharge.text("name"), "1"};
    // These two channels sell a count of one-yuan units.
    if (actionPl_ == "mz" || actionPl_ == "oppo") std::swap(pay.price, pay.count);
    if (actionPl_ == "oppo") pay.productName = "0金币";
    lastPay_ = pay;

    if (flow_ == Flow::Direct) sendPayment(pay, "");
    if (flow_ != Flow::Ordered) return;
    // The callback holds its own copy of `pay`, so another `doPay` before the answer cannot change
    // what this order pays for.
    ask(endpoint::insertOrder, Query{{"rechargeId", pay.productId}}.withLeadingAmpersand(),
        [pay](const ReplyEnvelope& reply) {
            const std::string serial = reply.data["order"]["cooOrderSerial"].text();
            if (serial.empty()) return log::warning("the order has no serial");
            sendPayment(pay, serial);
        });
}

// The SDK gets its arguments by position and as text, so their order here must not change. In the
// direct flow the last one, the serial, is empty.
void SdkUtil::sendPayment(const PayInfo& pay, const std::string& orderSerial) {
    const PlayerInfo& player = global().playerInfo;
    native().methods({"sdkPay", pay.price, pay.productId, pay.productName, global().SERVERKEY, pay.count,
                      std::to_string(player.playerId), player.name, std::to_string(player.getLevel()),
                      std::to_string(player.gold), orderSerial});
}

void SdkUtil::paid(const std::string& message) {
    ask(endpoint::getDataUrl, {}, [](const ReplyEnvelope& reply) {
        setGlobalData(reply.data);
        hooks().refreshTopBar();
    });
    // The report does not wait for the reload above. Without a `doPay` in this run there is
    // nothing to report, though the state is still reloaded.
    if (!lastPay_) return;
    // The second of the fields between "$" signs is passed on, or "" when the message has just
    // one.
    const auto fields = split_string(message, "$");
    native().methods({"setTalkingDataPay", fields.size() > 1 ? fields[1] : "", lastPay_->productName, lastPay_->price,
                      numberText(parseNumber(lastPay_->price).value_or(0) * kGoldPerYuan)});
}

void claimShareReward() {
    // The handler is set before the request goes out, so that the reply finds it under its key.
    setReplyHandler(kShareReward, [](const ReplyEnvelope& reply) {
        setGlobalData(reply.data);
        hooks().alert("恭喜你，分享成功");
    });
    showLoading();
    httpRequest(endpoint::shareReward, {}, kShareReward);
}

}  // namespace vesk
