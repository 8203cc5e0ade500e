#include "base/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace vesk {
namespace {

// Times come from the server; an absurd one must still give some date.
std::int64_t withinCalendar(std::int64_t epochSeconds) {
    constexpr std::int64_t kYear9999 = 253'402'000'000;
    return std::clamp<std::int64_t>(epochSeconds, 0, kYear9999);
}

}  // namespace

CivilTime Clock::localTime(std::int64_t epochSeconds) const {
    epochSeconds = withinCalendar(epochSeconds);
    const std::time_t shifted = epochSeconds + utcOffsetSeconds(epochSeconds);
    std::tm t{};
    gmtime_r(&shifted, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

std::int64_t Clock::epochSeconds(const CivilTime& local) const {
    std::tm t{};
    t.tm_year = local.year - 1900;
    t.tm_mon = local.month - 1;
    t.tm_mday = local.day;
    t.tm_hour = local.hour;
    t.tm_min = local.minute;
    t.tm_sec = local.second;
    const std::int64_t shifted = timegm(&t);
    return shifted - utcOffsetSeconds(shifted - utcOffsetSeconds(shifted));
}

std::int64_t Clock::localDay(std::int64_t epochSeconds) const {
    epochSeconds = withinCalendar(epochSeconds);
    return (epochSeconds + utcOffsetSeconds(epochSeconds)) / kSecondsPerDay;
}

std::int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetSeconds(std::int64_t epochSeconds) const {
    const std::time_t moment = epochSeconds;
    std::tm t{};
    localtime_r(&moment, &t);
    return static_cast<int>(t.tm_gmtoff);
}

}  // namespace vesk
