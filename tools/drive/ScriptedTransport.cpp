/*
 * Stands between the client and a server, which is either a function in this process or a remote
 * transport. `get` records the URL and looks for a reply among the queued answers, then the
 * interceptors, then at the server. The reply passes through `arrive`, where edits and tampering
 * change it, and is stored in its exchange. Only `poll` completes a request, so the client's
 * callback does not run inside `get`, and holds and delays can keep a finished reply back.
 */
#include "drive/ScriptedTransport.h"

#include <unistd.h>

#include "base/Clock.h"
#include "base/Error.h"
#include "base/Text.h"

namespace vesk {
namespace {

// The order of the arguments matters: only an empty pattern stands for every path.
bool covers(std::string_view pattern, std::string_view path) {
    return pattern.empty() || pattern == path;
}

// Removes and gives the first function that waits for the path; an empty one when there is none.
template <class Function>
Function takeFirst(std::vector<std::pair<std::string, Function>>& waiting, std::string_view path) {
    // Entries are tried in the order they were added, so one for "" that was added first wins over
    // a later one for the exact path.
    const auto entry = std::ranges::find_if(waiting, [path](const auto& e) { return covers(e.first, path); });
    if (entry == waiting.end()) return {};
    Function function = std::move(entry->second);
    waiting.erase(entry);
    return function;
}

}  // namespace

// Shared between the list and a remote request's callback, either of which may outlive the other.
// `response` stays empty until the reply arrives.
struct ScriptedTransport::Exchange {
    RequestUrl request;
    std::function<void(const HttpResponse&)> done;
    std::optional<HttpResponse> response = {};
    int pollsToWait = 0;
};

ScriptedTransport::ScriptedTransport(const Clock& clock, Server server) : clock_(clock), server_(std::move(server)) {}

ScriptedTransport::ScriptedTransport(const Clock& clock, std::unique_ptr<HttpTransport> remote)
    : clock_(clock), remote_(std::move(remote)) {}

std::vector<RequestUrl> ScriptedTransport::requests(std::string_view path) const {
    std::vector<RequestUrl> found;
    for (const std::string& url : urls_) {
        if (RequestUrl request = RequestUrl::parse(url); covers(path, request.path))
            found.push_back(std::move(request));
    }
    return found;
}

RequestUrl ScriptedTransport::lastRequest(std::string_view path) const {
    if (const auto found = requests(path); !found.empty()) return found.back();
    std::vector<std::string> paths;
    for (const RequestUrl& request : requests()) paths.push_back(request.path);
    throw Error("no request for \"{}\" was sent, only: {}", path, join(paths, " "));
}

void ScriptedTransport::answer(std::string_view path, HttpResponse response) {
    answers_.emplace_back(path, [response](const RequestUrl&) { return response; });
}

void ScriptedTransport::answerEnvelope(std::string_view path, Json envelope) {
    answers_.emplace_back(path, [this, envelope](const RequestUrl& request) mutable {
        // Runs when the request comes, since its key is not known earlier. Without a numeric key
        // in the request, the envelope keeps what it had.
        if (const auto key = parseInteger(request.query.find("key").value_or(""))) envelope.set("key", *key);
        if (!envelope["resTime"].present()) envelope.set("resTime", clock_.nowMs());
        return HttpResponse{kHttpOk, envelope.dump()};
    });
}

void ScriptedTransport::answerData(std::string_view path, Json data) {
    answerEnvelope(path, Json::object({{"data", std::move(data)}}));
}

void ScriptedTransport::intercept(std::string_view path, Interceptor interceptor) {
    // A path has one interceptor at most. A new one replaces the old and goes to the end of the
    // order.
    std::erase_if(interceptors_, [path](const auto& entry) { return entry.first == path; });
    if (interceptor) interceptors_.emplace_back(path, std::move(interceptor));
}

void ScriptedTransport::editReply(std::string_view path, std::function<void(Json&)> edit) {
    edits_.emplace_back(path, std::move(edit));
}

void ScriptedTransport::hold(std::string_view path) {
    heldPaths_.emplace_back(path);
}

void ScriptedTransport::release(std::string_view path) {
    // `release("/a")` does not lift a hold on "", which takes a release of "".
    std::erase_if(heldPaths_, [path](const std::string& held) { return covers(path, held); });
}

// Looked up anew on each call, so a hold also catches requests already in flight.
bool ScriptedTransport::isHeld(const Exchange& exchange) const {
    return std::ranges::any_of(heldPaths_,
                               [&](const std::string& held) { return covers(held, exchange.request.path); });
}

std::size_t ScriptedTransport::held() const {
    return std::ranges::count_if(exchanges_, [this](const auto& exchange) { return isHeld(*exchange); });
}

std::optional<HttpResponse> ScriptedTransport::scriptedAnswer(const RequestUrl& request) {
    if (const Interceptor once = takeFirst(answers_, request.path)) return once(request);
    for (const auto& [path, interceptor] : interceptors_) {
        if (!covers(path, request.path)) continue;
        // An interceptor that gives nothing passes the request on to the next one that covers it.
        if (auto response = interceptor(request)) return response;
    }
    return std::nullopt;
}

void ScriptedTransport::arrive(Exchange& exchange, HttpResponse response) {
    // An edit is used up when a reply arrives, not when its request is sent. It comes before
    // `tamper`, which therefore sees the edited reply.
    if (const auto edit = takeFirst(edits_, exchange.request.path)) {
        Json envelope = Json::parse(response.body).value_or(Json());
        edit(envelope);
        response.body = envelope.dump();
    }
    if (tamper) exchange.pollsToWait = tamper(exchange.request, response);
    exchange.response = std::move(response);
}

void ScriptedTransport::get(const std::string& url, std::function<void(const HttpResponse&)> done) {
    urls_.push_back(url);
    const auto exchange = std::make_shared<Exchange>(Exchange{RequestUrl::parse(url), std::move(done)});
    if (auto scripted = scriptedAnswer(exchange->request)) {
        arrive(*exchange, std::move(*scripted));
    } else if (remote_) {
        // The callback shares the exchange, so a reply that comes after `abandon` still has a
        // place to go, but is no longer delivered.
        remote_->get(url, [this, exchange](const HttpResponse& response) { arrive(*exchange, response); });
    } else {
        arrive(*exchange, server_(url));
    }
    exchanges_.push_back(exchange);
}

void ScriptedTransport::poll() {
    if (remote_) remote_->poll();
    // Walks a copy, because a callback may send new requests or abandon all of them.
    for (const auto& exchange : std::list(exchanges_)) {
        // The delay counts down only once the reply is there and not held. With 2 it is passed
        // over twice and delivered at the third poll.
        if (!exchange->response || isHeld(*exchange) || exchange->pollsToWait-- > 0) continue;
        // Nothing is removed when an earlier callback of this poll has abandoned the exchange, and
        // then its own callback is not run.
        if (exchanges_.remove(exchange) > 0 && exchange->done) exchange->done(*exchange->response);
    }
}

std::vector<std::string> ScriptedTransport::pathsInFlight() const {
    std::vector<std::string> paths;
    for (const auto& exchange : exchanges_) {
        if (!isHeld(*exchange)) paths.push_back(exchange->request.path);
    }
    return paths;
}

void ScriptedTransport::awaitServer() {
    constexpr int kPauseMicroseconds = 500;
    // Replies are only stored in their exchanges here. With a server in this process there is
    // nothing to wait for.
    while (remote_ && remote_->inFlight() > 0) {
        remote_->poll();
        ::usleep(kPauseMicroseconds);
    }
}

void ScriptedTransport::abandon() {
    for (const auto& exchange : std::exchange(exchanges_, {})) exchange->done = nullptr;
}

}  // namespace vesk
