// HTTP and HTTPS through libcurl, without a thread: `poll` moves the transfers on.
#pragma once

#include <list>

#include "net/Http.h"

namespace vesk {

// A request that exceeds one of these completes with status 0, as one without a connection does.
struct HttpLimits {
    long connectMs = 10'000;
    long totalMs = 20'000;
    std::size_t bodyBytes = 16 << 20;
};

class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(HttpLimits limits = {});
    CurlTransport(const CurlTransport&) = delete;
    ~CurlTransport() override;  // requests still in flight are dropped

    void get(const std::string& url, std::function<void(const HttpResponse&)> done) override;
    void poll() override;
    std::size_t inFlight() const override;

private:
    struct Transfer;

    HttpLimits limits_;
    void* multi_;
    std::list<Transfer> running_, finished_;
};

}  // namespace vesk
