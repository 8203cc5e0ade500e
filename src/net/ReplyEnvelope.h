// The JSON object that every reply of the game server, the account service and the version server comes in.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace vesk {

// Sent with a request and echoed by its reply, to find the handler: 4001 is scene 4, handler 1.
struct HandleKey {
    static constexpr int kHandlersPerScene = 1000;

    int value = 0;

    constexpr int sceneIndex() const { return value / kHandlersPerScene; }
    constexpr int handlerIndex() const { return value % kHandlersPerScene; }
    constexpr auto operator<=>(const HandleKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

// Values of `ReplyEnvelope::action`, besides result codes.
namespace replyAction {
inline constexpr std::string_view kReload = "#reload#";
inline constexpr std::string_view kError = "#error#";
inline constexpr std::string_view kLogin = "#login#";
inline constexpr std::string_view kSuccess = "#success#";
inline constexpr std::string_view kFail = "#fail#";
}  // namespace replyAction

// One line for the marquee.
struct Broadcast {
    std::string from;                // the row of `notice_config` that holds the text
    std::string name;                // a player
    std::optional<std::int64_t> id;  // a hero or equipment template

    bool operator==(const Broadcast&) const = default;
};

// What the server asks the client to do about its session.
enum class Directive { None, Reload, LogIn };

// Absent texts are empty, and absent `data` is not `present()`.
struct ReplyEnvelope {
    std::optional<HandleKey> key;  // 0 when the reply holds a key that is no number
    std::vector<Broadcast> msg;
    std::optional<std::int64_t> resTime;  // milliseconds
    std::string action;
    std::string method;
    Json data;
    std::string sessionId;
    std::string account;
    std::string token;

    // Nothing when the body is not a JSON object.
    static std::optional<ReplyEnvelope> parse(std::string_view body);
    std::string dump() const;

    // What `action` asks for, whether or not the reply has a key.
    Directive directive() const;
};

// Empty or only spaces. Other white space is content.
bool isBlankBody(std::string_view body);

}  // namespace vesk
