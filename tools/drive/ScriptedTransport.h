// The driver's network. It records every request and passes it on to the server, unless a script says otherwise.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "base/Json.h"
#include "net/Http.h"
#include "net/Query.h"

namespace vesk {

class Clock;

// A `path` is an endpoint such as "/data/share"; "" stands for every path.
class ScriptedTransport final : public HttpTransport {
public:
    using Server = std::function<HttpResponse(const std::string& url)>;
    using Interceptor = std::function<std::optional<HttpResponse>(const RequestUrl& request)>;

    // A server in this process answers at the next poll; a remote one whenever it does.
    ScriptedTransport(const Clock& clock, Server server);
    ScriptedTransport(const Clock& clock, std::unique_ptr<HttpTransport> remote);

    // What was sent, oldest first.
    const std::vector<std::string>& urls() const { return urls_; }
    std::vector<RequestUrl> requests(std::string_view path = {}) const;
    RequestUrl lastRequest(std::string_view path = {}) const;  // throws, listing the paths sent, when there is none
    void forgetRequests() { urls_.clear(); }

    // These answer the next request for the path, which then never reaches the server. Several queue up.
    void answer(std::string_view path, HttpResponse response);
    // An envelope that gets the request's `key` and the time added; `answerData` builds one around its data.
    void answerEnvelope(std::string_view path, Json envelope);
    void answerData(std::string_view path, Json data);
    // Sees every request for the path from now on; nothing lets it through. An empty function ends it.
    void intercept(std::string_view path, Interceptor interceptor);
    // Changes the next reply for the path before the client sees it.
    void editReply(std::string_view path, std::function<void(Json& envelope)> edit);

    // Requests for the path are still served, but their replies wait for `release`. They then come at the next poll.
    void hold(std::string_view path);
    void release(std::string_view path = {});

    // Sees every reply, may change it, and gives the number of polls by which to delay it.
    std::function<int(const RequestUrl& request, HttpResponse& response)> tamper;

    // Blocks until a remote server has answered everything. Delivers nothing.
    void awaitServer();
    // Forgets the requests in flight without completing them, for a client that is gone.
    void abandon();

    void get(const std::string& url, std::function<void(const HttpResponse&)> done) override;
    void poll() override;
    std::size_t inFlight() const override { return exchanges_.size(); }
    std::size_t held() const;
    std::vector<std::string> pathsInFlight() const;  // but held

private:
    struct Exchange;
    template <class Function>
    using ByPath = std::vector<std::pair<std::string, Function>>;

    std::optional<HttpResponse> scriptedAnswer(const RequestUrl& request);
    void arrive(Exchange& exchange, HttpResponse response);
    bool isHeld(const Exchange& exchange) const;

    const Clock& clock_;
    Server server_;
    std::unique_ptr<HttpTransport> remote_;
    std::vector<std::string> urls_, heldPaths_;
    ByPath<Interceptor> answers_, interceptors_;
    ByPath<std::function<void(Json&)>> edits_;
    std::list<std::shared_ptr<Exchange>> exchanges_;
};

}  // namespace vesk
