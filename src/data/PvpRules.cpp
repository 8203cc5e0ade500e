/*
 * Works out arena rewards from a rank, and from the clock's local time when the payout falls and
 * whether the contest is open.
 */
#include "data/PvpRules.h"

#include "base/Clock.h"

namespace vesk {

RankReward getMoneyAndHonour(std::int64_t rank) {
    static constexpr RankReward kBestFive[] = {
        {72000, 3000}, {64800, 2500}, {57600, 2300}, {54000, 2100}, {50400, 2000}};
    // Also keeps the index rank - 1 below within the array.
    if (rank < 1 || rank > 5000) return {19000, 20};
    if (rank <= 5) return kBestFive[rank - 1];
    // Continues from rank 5: rank 100 earns 50400 - 72 * 95 = 43560 money and 1050 honour.
    if (rank <= 100) return {50400 - 72 * (rank - 5), 2000 - 10 * (rank - 5)};
    // Each honour divides last, so that it is rounded down only once.
    if (rank <= 500) return {43500 - 16 * (rank - 100), 800 + 2 * (500 - rank) / 5};
    if (rank <= 1000) return {37000 - 10 * (rank - 500), 600 + 4 * (1000 - rank) / 10};
    if (rank <= 2000) return {32000 - 4 * (rank - 1000), 400 + (4000 - rank) / 16};
    // Rank 5000 gives 19000 money and 20 + 5000 / 25 = 220 honour.
    return {28000 - 3 * (rank - 2000), 20 + (10000 - rank) / 25};
}

std::int64_t secondsToPayout(const Clock& clock, std::int64_t now) {
    constexpr int kPayoutHour = 22;
    const bool isPaidToday = clock.localTime(now).hour >= kPayoutHour;
    // Adding a day only selects tomorrow's date; the time of day is overwritten below.
    CivilTime payout = clock.localTime(isPaidToday ? now + kSecondsPerDay : now);
    payout.hour = kPayoutHour;
    payout.minute = payout.second = 0;
    return clock.epochSeconds(payout) - now;
}

bool isPayoutHour(const Clock& clock, std::int64_t now) {
    // On a 24-hour day, 22:00 leaves 86400 seconds and 23:00 leaves 82800, the bound.
    return secondsToPayout(clock, now) >= kSecondsPerDay - kSecondsPerHour;
}

bool isContestOpen(const Clock& clock, std::int64_t now) {
    constexpr int kOpeningHour = 8, kClosingHour = 23;
    const int hour = clock.localTime(now).hour;
    return hour >= kOpeningHour && hour < kClosingHour;
}

}  // namespace vesk
