// The player's profile: identity, level, currencies and energies. A plain value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/Tid.h"

namespace vesk {

class Json;

inline constexpr int kMaxPlayerLevel = 80;

class PlayerInfo {
public:
    std::int64_t playerId = 0;
    std::string name;
    Tid playerTid = 0;  // the template of the player's own hero card
    int vip = 0;
    std::int64_t pay = 0;    // recharged in all, in the unit of the VIP table's `rmb`
    std::int64_t exp = 0;    // within the current level
    std::int64_t fight = 0;  // fighting power

    std::int64_t money = 0;      // 银币
    std::int64_t gold = 0;       // 金币
    std::int64_t expPoint = 0;   // 修为
    std::int64_t shopPoint = 0;  // 积分
    std::int64_t fame = 0;       // 荣誉

    int energy1 = 0;                // 体力, stamina
    int energy2 = 0;                // 武力
    std::int64_t recoverTime1 = 0;  // each energy regenerates from this time, in milliseconds
    std::int64_t recoverTime2 = 0;

    int processNormal = 0;  // the campaign screens read `LevelInfos`, not these
    int processHero = 0;
    int star = 0;

    // Noted by whoever starts a fight, for the result panel to compare with the merged values.
    int tempLevel = 0;
    std::int64_t tempExp = 0;

    int getLevel() const;  // at most `kMaxPlayerLevel`
    int getUncappedLevel() const { return level_.value_or(0); }
    void setLevel(int level);

    // Whether the level has risen since the last reset. The very first level is no rise.
    bool LevelIsChange() const { return isLevelChange_; }
    void resetLevelIsChange() { isLevelChange_ = false; }

    // Takes the members that a `cardPlayer` object holds; the others stay as they are. So does a member whose value no
    // player can hold: a level below 1, or a negative amount. It is logged, since a screen that took it could shut the
    // player out (a level gate) or show a debt. A level above the last one is kept, and `getLevel` answers the last.
    void merge(const Json& cardPlayer);

private:
    std::optional<int> level_;
    bool isLevelChange_ = false;
};

}  // namespace vesk
