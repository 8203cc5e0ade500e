/*
 * Reads a reply body into a `ReplyEnvelope` and writes one back as JSON. `parse` and `dump` share
 * the table `kTextMembers`, so a text member added there is both read and written. `dump` leaves
 * out what is absent and counts an empty text as absent, so a body that spells out an empty
 * "token" loses it on the way through.
 */
#include "net/ReplyEnvelope.h"

namespace vesk {
namespace {

constexpr std::pair<std::string_view, std::string ReplyEnvelope::*> kTextMembers[] = {
    {"action", &ReplyEnvelope::action},   {"method", &ReplyEnvelope::method}, {"sessionId", &ReplyEnvelope::sessionId},
    {"account", &ReplyEnvelope::account}, {"token", &ReplyEnvelope::token},
};

}  // namespace

std::optional<ReplyEnvelope> ReplyEnvelope::parse(std::string_view body) {
    std::optional<Json> json = Json::parse(body);
    if (!json || !json->isObject()) return std::nullopt;

    ReplyEnvelope reply;
    const Json& object = *json;
    if (object["key"].present()) reply.key = HandleKey{object["key"].smallInteger()};
    for (const Json& record : object["msg"].items()) {
        if (!record.isObject()) continue;
        reply.msg.push_back({record["from"].text(), record["name"].text(), record["id"].optionalInteger()});
    }
    reply.resTime = object["resTime"].optionalInteger();
    for (const auto& [name, member] : kTextMembers) reply.*member = object[name].text();
    // The local tree is about to go, so `data` is moved out of it. `object` refers to the same
    // tree and must not be asked for "data" after this.
    reply.data = std::move(json->member("data"));
    return reply;
}

std::string ReplyEnvelope::dump() const {
    Json object = Json::object();
    if (key) object.set("key", key->value);
    for (const Broadcast& broadcast : msg) {
        Json record = Json::object({{"from", broadcast.from}, {"name", broadcast.name}});
        if (broadcast.id) record.set("id", *broadcast.id);
        // "msg" appears with the first broadcast; an empty list writes none.
        object.member("msg").push(std::move(record));
    }
    if (resTime) object.set("resTime", *resTime);
    for (const auto& [name, member] : kTextMembers) {
        if (!(this->*member).empty()) object.set(name, this->*member);
    }
    if (data.present()) object.set("data", data);
    return object.dump();
}

Directive ReplyEnvelope::directive() const {
    if (action == replyAction::kReload || action == replyAction::kError) return Directive::Reload;
    // "#success#", "#fail#" and result codes all end as `None`.
    return action == replyAction::kLogin ? Directive::LogIn : Directive::None;
}

bool isBlankBody(std::string_view body) {
    return body.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace vesk
