// The server's time: what its last reply said, plus the device time that has passed since.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Clock.h"

namespace vesk {

class ServerClock {
public:
    explicit ServerClock(const Clock& device) : device_(device) {}

    // Takes a reply's `resTime`, in milliseconds. Without one the clock equals the device's again.
    void set(std::optional<std::int64_t> resTime) { lead_ = resTime ? *resTime / 1000 - device_.nowSeconds() : 0; }

    // Whole seconds since the epoch.
    std::int64_t getServerTime() const { return device_.nowSeconds() + lead_; }

private:
    const Clock& device_;
    std::int64_t lead_ = 0;
};

}  // namespace vesk
