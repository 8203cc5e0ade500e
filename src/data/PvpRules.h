// The rules of the fights between players that the client shows and the server applies.
#pragma once

#include <cstdint>

namespace vesk {

class Clock;

// What a fight against another player, or a robbery, takes of the second energy.
inline constexpr int kPvpFightEnergy = 2;

// The troop groups that stand in where there are too few players.
inline constexpr int kFirstNpcGroup = 90000, kLastNpcGroup = 90100;

// The arena

struct RankReward {
    std::int64_t money = 0, honour = 0;

    bool operator==(const RankReward&) const = default;
};

// What a rank earns at the daily payout.
RankReward getMoneyAndHonour(std::int64_t rank);
// From `now`, in seconds since the epoch, to the next 22:00 of the clock's time zone; at 22:00 a whole day.
std::int64_t secondsToPayout(const Clock& clock, std::int64_t now);
// The hour after the payout, both ends included, in which the ladder stands still.
bool isPayoutHour(const Clock& clock, std::int64_t now);
// The `type` of the honour exchanges whose limit counts over all time; the others count by the day.
inline constexpr int kLastingExchange = 1;

// The contest

inline constexpr int kContestFightsADay = 20, kContestPurchasesADay = 20, kContestFightPrice = 10;
inline constexpr int kContestOpponents = 3, kContestRefreshSeconds = 10;
// Beating an opponent with this score earns more.
inline constexpr int kHighContestScore = 1800;

bool isContestOpen(const Clock& clock, std::int64_t now);

// The treasure grab

inline constexpr int kTrucePrice = 20, kMostRobberies = 10;

}  // namespace vesk
