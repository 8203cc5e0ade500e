// How the client reaches its servers: GET requests that complete on the main loop.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace vesk {

inline constexpr int kHttpOk = 200;

struct HttpResponse {
    int status = 0;  // 0 when no connection came about
    std::string body;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    // `done` runs exactly once, failures included, and only inside a later `poll`. It may start further requests.
    virtual void get(const std::string& url, std::function<void(const HttpResponse&)> done) = 0;
    virtual void poll() = 0;
    virtual std::size_t inFlight() const = 0;
};

}  // namespace vesk
