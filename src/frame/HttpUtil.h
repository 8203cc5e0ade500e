// Requests to the game server and the account service, the way of their replies, and the loading overlay.
//
// These functions deal with every failure (a lost connection, a blank or garbled body, the end of the session), so a
// handler sees only real replies. They never merge: a handler calls `setGlobalData` when it is ready.
#pragma once

#include "engine/Node.h"
#include "net/Endpoints.h"
#include "net/Http.h"
#include "net/Query.h"
#include "net/ReplyEnvelope.h"

namespace vesk {

using ReplyHandler = std::function<void(const ReplyEnvelope&)>;

void mergeReply(const ReplyEnvelope& reply);

struct RequestOptions {
    // Runs in place of the handler when the owner is gone. Give `nullptr` where the handler does not merge.
    ReplyHandler whenGone = mergeReply;
    // Runs, while the owner lives, when the exchange ended without reaching the handler.
    Callback failed;
    bool overlay = true;
};

// The way for a screen or popup to ask: shows the overlay, sends, and gives the reply to `handler` while `owner` lives.
// With a key the request is a keyed one; without, a request with its own handler.
void request(Node& owner, std::string_view path, const Query& query, HandleKey key, ReplyHandler handler,
             RequestOptions options = {});
void request(Node& owner, std::string_view path, const Query& query, ReplyHandler handler, RequestOptions options = {});

// The parts of `request`, for flows that belong to no node. A later handler of a key replaces the earlier one.
void setReplyHandler(HandleKey key, ReplyHandler handler);
void httpRequest(std::string_view path, const Query& query, HandleKey key, Callback failed = {});
void httpRequestWithHandler(std::string_view path, const Query& query, std::function<void(const HttpResponse&)> handle);
// Nothing when the response was a failure or a session directive, which has then been dealt with.
std::optional<ReplyEnvelope> parseResponse(const HttpResponse& response);

// Asks the account service for the server list.
void httpRequestServer(std::string_view method);
// Gets an absolute address; the reply is dispatched by its key.
void httpRequestVersionServer(const std::string& address);

// There is one overlay at most. It takes every touch until the next reply arrives.
void showLoading(Node* parent = nullptr);
void hideLoading();
bool isLoading();

// The server's clock, in whole seconds.
std::int64_t getServerTime();

// The last keyed request of a screen, kept until its reply has come.
struct BackRequest {
    std::string url;
    Query params;
    HandleKey handlekey;
};
const BackRequest& backRequest();

}  // namespace vesk
