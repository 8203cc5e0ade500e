// Everything the sandbox knows about one player or bot. Plain data: the shared rules are in Rules.h.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "data/Tid.h"

namespace vesk::sandbox {

using Id = std::int64_t;

// A count for each id. An entry of 0 is the same as none, so `counters[id]` is a fine way to read one.
using Counters = std::map<std::int64_t, std::int64_t>;

inline constexpr int kTeamSize = 6;
inline constexpr int kMaxPlayerLevel = 80;
inline constexpr int kEnergy1Cap = 150;
inline constexpr int kEnergy2Cap = 20;
inline constexpr int kFirstTreasureSlot = 21;  // slots 11 to 14 hold equipment, 21 and 22 treasures

struct OwnedHero {
    Id id = 0;
    Tid tid = 0;
    int level = 1;
    std::int64_t exp = 0;
    int rank = 0;

    bool operator==(const OwnedHero&) const = default;
};

struct OwnedEquipment {
    Id id = 0;
    Tid tid = 0;
    int level = 0;
    std::int64_t additionalMoney = 0;  // added to its selling price
    // By property id. Here a value of 0 differs from none.
    Counters enchants = {};
    Counters pendingEnchants = {};

    bool operator==(const OwnedEquipment&) const = default;
};

struct OwnedTreasure {
    Id id = 0;
    Tid tid = 0;
    int level = 0;
    int rank = 0;
    std::int64_t exp = 0;

    bool operator==(const OwnedTreasure&) const = default;
};

// What is worn belongs to the position, not to the hero that stands there.
struct WornItem {
    Id id = 0;
    int slot = 0;      // the template's type
    int position = 0;  // from 0

    bool operator==(const WornItem&) const = default;
};

// Hero ids; 0 is an empty place. The leader is member 0.
struct Team {
    std::array<Id, kTeamSize> members{};
    std::array<Id, kTeamSize> buddies{};
    int formation = 0;

    bool operator==(const Team&) const = default;
};

struct StageStars {
    int worldId = 0;
    int levelId = 0;
    int count = 0;

    bool operator==(const StageStars&) const = default;
};

struct CampaignProgress {
    std::vector<StageStars> stars;
    Counters fightsToday;  // by stage id; 30000 counts all elite fights
    std::int64_t lastComboTime = 0;
    int process = 1;          // the furthest normal world reached
    int heroProcess = 30001;  // the elite stage in progress

    bool operator==(const CampaignProgress&) const = default;
};

struct LoginRecord {
    std::int64_t lastDay = 0;  // the local day of the last request
    int loginCount = 0;
    int continuousCount = 0;  // days in a row: 1 to 7, then 1 again
    std::int64_t signTime = 0;
    int onlineCount = 0;
    std::int64_t onlineTime = 0;

    bool operator==(const LoginRecord&) const = default;
};

struct RecruitRecord {
    std::int64_t lastFreeTime2 = 0;
    std::int64_t lastFreeTime3 = 0;
    int must5 = 10;
    int recruitCount2 = 0;
    int recruitCount3 = 0;

    bool operator==(const RecruitRecord&) const = default;
};

enum class PendingRewardType { Arena = 1, Other = 2, Contest = 3 };

struct PendingReward {
    Id id = 0;
    PendingRewardType type = PendingRewardType::Other;
    std::string message;
    std::string reward;
    std::int64_t insertTime = 0;

    bool operator==(const PendingReward&) const = default;
};

struct Mail {
    Id id = 0;
    int type = 0;
    Id senderId = 0;  // 0: the system
    std::string message;
    std::int64_t insertTime = 0;

    bool operator==(const Mail&) const = default;
};

// Times are milliseconds since the epoch. A new member also needs its line in PlayerFile.cpp.
struct Player {
    Id id = 0;
    std::string name;
    int level = 1;
    std::int64_t exp = 0;
    int vip = 0;
    std::int64_t pay = 0;  // yuan, over all time
    int star = 0;
    std::int64_t forcePoint = 0;  // the fight value; brought up to date after each request

    std::int64_t money = 0;
    std::int64_t gold = 0;
    std::int64_t expPoint = 0;
    std::int64_t shopPoint = 0;
    std::int64_t fame = 0;
    std::int64_t prestige = 0;
    std::int64_t energy1 = kEnergy1Cap;
    std::int64_t energy2 = kEnergy2Cap;
    std::int64_t recoverTime1 = 0;
    std::int64_t recoverTime2 = 0;
    std::int64_t goldSpent = 0;   // the running total of the consume rebate
    std::int64_t goldBought = 0;  // and that of the recharge rebate

    std::vector<OwnedHero> heroes;
    std::vector<OwnedEquipment> equipment;
    std::vector<OwnedTreasure> treasures;
    Counters stacks;  // items and the three kinds of pieces, by template; a stack's id is its template id
    Team team;
    std::vector<WornItem> worn;
    std::string lineupEffects;  // "1100*150;1200*15": what every hero gains in a fight, from the meridians

    CampaignProgress campaign;
    LoginRecord login;
    RecruitRecord recruit;
    std::vector<PendingReward> pendingRewards;
    std::vector<Mail> mails;  // oldest first

    // The counter lists, under their names on the wire. These last,
    Counters bags, worldRewards, variableEver, variableGrowPlan, variableLogin, variableLevel, variableBuyGift,
        variableRewardCountEver;
    // and these are emptied each day.
    Counters variableDaily, variableBuyItem, variableRewardCount;

    // What an area keeps for itself, under its name: `player.slots["tower"]`. Saved, never sent.
    std::map<std::string, Json> slots;
    // The same, but emptied each day.
    std::map<std::string, Json> dailySlots;

    Id lastId = 0;
    // Unique among this player's heroes, equipment, treasures, mails and pending rewards.
    Id newId() { return ++lastId; }

    // These refuse the request when the player owns no such thing. Gaining or losing one invalidates the reference.
    OwnedHero& hero(Id heroId);
    OwnedEquipment& equip(Id equipmentId);
    OwnedTreasure& treasure(Id treasureId);
    const OwnedHero& hero(Id heroId) const;
    const OwnedEquipment& equip(Id equipmentId) const;
    const OwnedTreasure& treasure(Id treasureId) const;

    // Its `tid` is the player's template id.
    OwnedHero& leader() { return hero(team.members[0]); }
    const OwnedHero& leader() const { return hero(team.members[0]); }

    // In the lineup, a buddy, or worn.
    bool isInUse(Id objectId) const;

    bool operator==(const Player&) const = default;
};

}  // namespace vesk::sandbox
