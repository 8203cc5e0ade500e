/*
 * Runs CurlTransport against a live httplib server and checks what reaches the callbacks. The
 * fixture binds a free loopback port, serves it from a second thread, collects the log in a
 * string, and offers routes that echo, overfill, redirect or hang. fetch takes one request through
 * a transport of its own, while the later tests keep several requests on one transport and drive
 * it by calling poll.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "base/Log.h"
#include "platform/CurlTransport.h"

namespace vesk {
namespace {

using namespace std::chrono_literals;

// A real server on the loopback interface.
class Http : public testing::Test {
protected:
    Http() {
        server_.Get("/echo.*", [](auto& request, auto& reply) { reply.set_content(request.target, "text/plain"); });
        server_.Get("/large", [](auto&, auto& reply) { reply.set_content(std::string(5000, 'x'), "text/plain"); });
        server_.Get("/moved", [](auto&, auto& reply) { reply.set_redirect("/echo"); });
        server_.Get("/to-file", [](auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        // A route handler has to be copyable, which a plain future is not, so it holds a shared
        // one. It blocks its worker until the destructor fulfils ended_.
        server_.Get("/silent", [ended = ended_.get_future().share()](auto&, auto&) { ended.wait(); });
        origin_ = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
        log::redirect([this](log::Level, std::string_view line) { logged_ += line; });
    }

    // ended_ is fulfilled before the server stops: a worker still waiting in /silent would keep
    // the listening thread from returning, and join would hang. The log is let go first because
    // its sink writes to a member.
    ~Http() override {
        log::redirect({});
        ended_.set_value();
        server_.stop();
        thread_.join();
    }

    static void finish(CurlTransport& http) {
        for (; http.inFlight() > 0; std::this_thread::sleep_for(1ms)) http.poll();
    }

    static HttpResponse fetch(const std::string& url, HttpLimits limits = {}) {
        CurlTransport http(limits);
        std::vector<HttpResponse> responses;
        http.get(url, [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty()) << "completed before a poll: " << url;
        finish(http);
        // One more poll after the last request is done: a second completion would raise the count
        // to 2.
        http.poll();
        EXPECT_EQ(responses.size(), 1u) << url;
        return responses.at(0);
    }

    std::string origin_, logged_;

private:
    httplib::Server server_;
    std::promise<void> ended_;
    std::thread thread_;
};

TEST_F(Http, SendsTheAddressUntouchedAndReportsTheStatus) {
    // The escaped slash, the repeated ids and the empty first parameter would show up as a
    // difference if the address were decoded or put together anew on its way.
    const std::string target = "/echo;jsessionid=a%2Fb?&ids=1&ids=2&name=%E4%BE%A0";
    const HttpResponse echoed = fetch(origin_ + target);
    EXPECT_EQ(echoed.status, 200);
    EXPECT_EQ(echoed.body, target);
    EXPECT_EQ(fetch(origin_ + "/moved").body, "/echo");
    EXPECT_EQ(fetch(origin_ + "/nowhere").status, 404);
}

TEST_F(Http, EveryFailureCompletesOnceWithoutStatusBodyOrLoggedQuery) {
    // The last two cases turn on their limits: a body of 5000 bytes is one too many for 4999, and
    // /silent cannot answer within 50 ms.
    const std::pair<std::string, HttpLimits> cases[] = {
        {"http://127.0.0.1:1/", {}},
        {"not an address", {}},
        {"file:///etc/passwd", {}},
        {origin_ + "/to-file", {}},
        {origin_ + "/large", {.bodyBytes = 4999}},
        {origin_ + "/silent", {.totalMs = 50}},
    };
    for (const auto& [url, limits] : cases) {
        const HttpResponse response = fetch(url + "?pwd=secret", limits);
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    EXPECT_THAT(logged_, Not(testing::HasSubstr("secret")));
}

TEST_F(Http, ASlowRequestHoldsUpNoOtherAndDiesWithTheTransport) {
    CurlTransport http;
    std::string second;
    http.get(origin_ + "/silent", [](const HttpResponse&) { ADD_FAILURE() << "the server never answered"; });
    http.get(origin_ + "/echo1", [&](const HttpResponse&) {
        // Sent from inside a callback, and so from inside poll: the transport must accept new
        // requests there.
        http.get(origin_ + "/echo2", [&](const HttpResponse& response) { second = response.body; });
    });
    for (; second.empty(); std::this_thread::sleep_for(1ms)) http.poll();
    EXPECT_EQ(second, "/echo2");
    EXPECT_EQ(http.inFlight(), 1u);
}

TEST_F(Http, ACallbackThatThrowsLosesNoOtherReply) {
    CurlTransport http;
    int completed = 0;
    http.get("file:///a", [](const HttpResponse&) { throw std::runtime_error("in a handler"); });
    http.get("file:///b", [&](const HttpResponse&) { ++completed; });
    // The exception leaves through poll and ends the first finish early; the second one delivers
    // whatever is still in flight.
    EXPECT_THROW(finish(http), std::runtime_error);
    finish(http);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace vesk
