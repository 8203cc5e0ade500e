// The device's clock and time zone, behind an interface so that tests run on virtual time.
#pragma once

#include <cstdint>

namespace vesk {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;

// A moment on the local calendar. Months and days count from 1; weekday 0 is Sunday.
struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t nowMs() const = 0;  // since the epoch
    virtual int utcOffsetSeconds(std::int64_t epochSeconds) const = 0;

    std::int64_t nowSeconds() const { return nowMs() / 1000; }
    CivilTime localTime(std::int64_t epochSeconds) const;
    std::int64_t epochSeconds(const CivilTime& local) const;
    // Whole local days since the epoch: it changes at local midnight.
    std::int64_t localDay(std::int64_t epochSeconds) const;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override;
    int utcOffsetSeconds(std::int64_t epochSeconds) const override;
};

// Stands still until it is told to move.
class ManualClock final : public Clock {
public:
    // Monday 2 March 2026, 10:00 in the default zone, UTC+8.
    static constexpr std::int64_t kDefaultStartMs = 1'772'416'800'000;

    explicit ManualClock(std::int64_t startMs = kDefaultStartMs, int utcOffsetSeconds = 8 * kSecondsPerHour)
        : nowMs_(startMs), utcOffsetSeconds_(utcOffsetSeconds) {}

    std::int64_t nowMs() const override { return nowMs_; }
    int utcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds_; }

    void setMs(std::int64_t ms) { nowMs_ = ms; }
    void advanceMs(std::int64_t ms) { nowMs_ += ms; }
    void advanceSeconds(std::int64_t seconds) { nowMs_ += seconds * 1000; }

private:
    std::int64_t nowMs_;
    int utcOffsetSeconds_;
};

}  // namespace vesk
