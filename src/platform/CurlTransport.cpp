/*
 * Runs GET requests through one libcurl multi handle on the caller's thread. `get` sets up a
 * `Transfer` in `running_`; `poll` lets libcurl work, moves ended transfers to `finished_` and
 * then calls their callbacks. libcurl holds a pointer to each running `Transfer`, so these must
 * stay in list nodes, whose addresses survive a splice.
 */
#include "platform/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "base/Error.h"
#include "base/Log.h"

namespace vesk {
namespace {

constexpr long kMostRedirects = 3;

bool isLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

struct CurlTransport::Transfer {
    std::function<void(const HttpResponse&)> done;
    std::size_t mostBytes;
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response = {};

    Transfer(std::function<void(const HttpResponse&)> whenDone, std::size_t limit)
        : done(std::move(whenDone)), mostBytes(limit) {}

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // A body of exactly `mostBytes` still passes. Beyond it the short count is an error to
        // libcurl, and `finish` drops what had arrived.
        if (transfer.response.body.size() + count > transfer.mostBytes) return 0;  // ends the transfer
        transfer.response.body.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) {
        long status = 0;
        // An HTTP error such as 404 is still `CURLE_OK` and keeps its status and body.
        if (result == CURLE_OK) {
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        } else {
            log::warning("a request failed: {}", curl_easy_strerror(result));
            response.body.clear();
        }
        response.status = static_cast<int>(status);
    }
};

CurlTransport::CurlTransport(HttpLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) throw Error("cannot set up HTTP");
}

CurlTransport::~CurlTransport() {
    // Each easy handle leaves the multi handle before `clear` frees it. Callbacks still waiting
    // are not called.
    for (Transfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.easy.get());
    running_.clear();
    finished_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlTransport::get(const std::string& url, std::function<void(const HttpResponse&)> done) {
    Transfer& transfer = running_.emplace_back(std::move(done), limits_.bodyBytes);
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https cannot be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // libcurl silently repeats a GET whose kept connection breaks, and ours buy things.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    if (isLoopback(url)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // A transfer that libcurl refuses keeps status 0 and moves to `finished_`, so its callback
    // waits for the next `poll` instead of running inside `get`.
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        finished_.splice(finished_.end(), running_, std::prev(running_.end()));
    }
}

void CurlTransport::poll() {
    int left = 0;
    if (!running_.empty()) curl_multi_perform(multi_, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const auto transfer = std::ranges::find(running_, easy, [](const Transfer& t) { return t.easy.get(); });
        // The result is read before the handle is removed, because removal invalidates `message`;
        // `easy` was copied out for the same reason.
        transfer->finish(message->data.result);
        curl_multi_remove_handle(multi_, easy);
        finished_.splice(finished_.end(), running_, transfer);
    }

    // One at a time, so that a callback that throws leaves the others for the next poll.
    for (std::size_t due = finished_.size(); due > 0 && !finished_.empty(); --due) {
        // The transfer leaves the list before its callback runs, so a throw cannot make it run
        // twice. `due` was counted beforehand, so a request that a callback starts and libcurl
        // refuses waits for the next poll.
        const Transfer transfer = std::move(finished_.front());
        finished_.pop_front();
        if (transfer.done) transfer.done(transfer.response);
    }
}

std::size_t CurlTransport::inFlight() const {
    // Finished transfers count until their callback starts.
    return running_.size() + finished_.size();
}

}  // namespace vesk
