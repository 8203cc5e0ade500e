// The smaller records of the player's state, all plain values. Each list setter rebuilds its list from a reply's array.
#pragma once

#include <optional>
#include <vector>

#include "model/Collectible.h"

namespace vesk {

// Counters

struct VariableEverItem {
    std::int64_t id = 0;
    std::int64_t count = 0;
};

// What the server counts for a player by id: purchases, claims, exchanges.
struct VariableEverInfo {
    std::vector<VariableEverItem> variableEver;

    bool contains(std::int64_t id) const;
    std::int64_t countOf(std::int64_t id) const;  // 0 without an entry; of several, the last counts

    void setVariableEvers(const Json& list);
};
using VariableBuyInfo = VariableEverInfo;

// What the player has done today.
struct VariableDailyInfo {
    std::vector<std::int64_t> dailyData;

    bool getChickenMoon() const;  // the noon meal is taken
    bool getChickenDark() const;  // the evening meal is taken
    bool getSign() const;

    void setData(const Json& list);
};

// Campaign

struct StarInfos {
    std::int64_t world = 0;
    std::int64_t level = 0;  // the level's number within its world
    int star = 0;            // the highest difficulty cleared
};

// Today's fights on a stage, or on all elite stages together.
using AttackCountInfos = VariableEverItem;

class LevelInfos {
public:
    explicit LevelInfos(const Tables& tables) : tables_(&tables) {}

    std::vector<StarInfos> allStars;
    std::vector<AttackCountInfos> allAttackCountInfos;
    VariableEverInfo worldRewards;         // star chests: one is open when `countOf(chest id)` is above 0
    std::int64_t currentPlayingWorld = 0;  // `process` on the wire
    std::int64_t herroPlayingWorld = 0;    // `heroProcess`: the elite stage in progress, from 30001
    std::int64_t lastComboTime = 0;        // the last ten-fight sweep, in milliseconds

    int getLevelStarNum(std::int64_t worldId, std::int64_t levelId) const;
    int getWorldStarNum(std::int64_t worldId) const;
    int getWorldTotalStarNum(std::int64_t worldId) const;

    // Fights made today: on one stage, on elite stages, at the money tree, on a special stage (40001 to 40003).
    int getLevelCountNum(std::int64_t stageId) const;
    int getHeroWordCounts() const;
    int getMoneyCounts() const;
    int getSpecialCounts(std::int64_t stageId) const { return getLevelCountNum(stageId); }

    // Takes a whole `normalWorldData` object: what it lacks is emptied. The chests stay.
    void setData(const Json& normalWorldData);

private:
    const Tables* tables_;
};

// Friends and mail

struct Friend {
    std::int64_t id = 0;  // the friend's player id
    std::string name;
    Tid tid = 0;
    int level = 0;
    std::int64_t force = 0;
    int status = 0;
    std::int64_t giftTime = 0;

    bool isOnline() const { return status == 1; }
};

struct FriendsInfo {
    std::vector<Friend> friends;       // or the senders of gifts, when the last reply carried `gifts`
    std::vector<std::int64_t> gifted;  // the friends that have had the player's gift today
    int count = 0;
    int ownGiftCount = 0;
    int useGiftCount = 0;

    bool getGift(std::int64_t friendId) const;  // whether that friend is among `gifted`

    void setFriends(const Json& list);
    void setGifted(const Json& list);
};

struct MailInfo {
    std::int64_t id = 0;
    int type = 0;
    std::int64_t friendId = 0;  // the sender's id, name and hero template
    std::string friendName;
    Tid tid = 0;
    std::string message;          // some kinds pack several values, separated by "|"
    std::int64_t insertTime = 0;  // milliseconds

    static std::vector<MailInfo> listFrom(const Json& list);
};

// Famous soldiers

struct SoliderInfo {
    Tid tid = 0;
    int level = 0;
    std::int64_t exp = 0;
};

class FamousSoliderInfo {
public:
    explicit FamousSoliderInfo(const Tables& tables) : tables_(&tables) {}

    std::vector<SoliderInfo> soliders;

    // Added to the cap of the second energy. No favour grants any yet.
    int getAdditionalPhisicalPower() const { return 0; }
    std::int64_t getTotalLove() const;
    std::vector<SoliderInfo> getSoliderByCamp(int school) const;

    void setSoliders(const Json& list);

private:
    const Tables* tables_;
};

// Enchanting

struct Enhancement {
    InstanceId equipmentId = kNoId;
    int index = 0;  // a `PropertyId` from 1100 to 1600
    double value = 0;
};

struct EquipmentEnhancementsInfo {
    std::vector<Enhancement> enhancements;

    std::vector<Enhancement> of(InstanceId equipmentId) const;

    void setEnhancements(const Json& list);
};

// Recruiting

struct RecruitInfo {
    std::int64_t lastFreeTime2 = 0;  // the last free draw of the 80-gold tier, in milliseconds
    std::int64_t lastFreeTime3 = 0;  // and of the 280-gold tier
    int recruitCount2 = 0;
    int recruitCount3 = 0;
    int must5 = 0;  // draws left until the guaranteed one

    // Takes the members that a `recruitData` object holds; the others stay as they are.
    void merge(const Json& recruitData);
};

}  // namespace vesk
