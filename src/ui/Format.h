// Counts, durations and dates as the player reads them.
#pragma once

#include <cstdint>
#include <string>

namespace vesk {

// From 10000 on in ten-thousands: 15000 gives "1.5万".
std::string setNumByASCII(std::int64_t count);

// "25:00:00": the hours do not wrap. A negative duration reads as none.
std::string getTimeString(std::int64_t seconds);

// "2026-03-02", in the device's time zone.
std::string getFormatDate(std::int64_t epochSeconds);

// "37/100"
std::string outOf(std::int64_t part, std::int64_t whole);

// For a progress bar: at most 100, and 100 when nothing is needed.
double percentOf(std::int64_t part, std::int64_t whole);

}  // namespace vesk
