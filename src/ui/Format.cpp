/*
 * Turns numbers into the short texts and percentages that screens show; only the date needs more
 * than its arguments, as it asks the client's clock service.
 */
#include "ui/Format.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "frame/Client.h"

namespace vesk {

// A negative count is below the limit too, so it is written out in full.
std::string setNumByASCII(std::int64_t count) {
    constexpr std::int64_t kMyriad = 10000;
    return count < kMyriad ? std::to_string(count) : numberText(static_cast<double>(count) / kMyriad) + "万";
}

std::string getTimeString(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                       seconds % kSecondsPerMinute);
}

std::string getFormatDate(std::int64_t epochSeconds) {
    const CivilTime date = client().services.clock.localTime(epochSeconds);
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string outOf(std::int64_t part, std::int64_t whole) {
    return fmt::format("{}/{}", part, whole);
}

double percentOf(std::int64_t part, std::int64_t whole) {
    // The comparison comes before the division, so 0 of 0 gives 100; 37 of 200 gives 18.5, and -5
    // of 200 gives 0.
    return part >= whole ? 100
                         : 100 * static_cast<double>(std::max<std::int64_t>(part, 0)) / static_cast<double>(whole);
}

}  // namespace vesk
