// Treasures (horses, books and essence): one treasure, and the list of those that the player owns.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/Cells.h"
#include "model/Collectible.h"
#include "model/Lineup.h"

namespace vesk {

inline constexpr int kMaxTreasureLevel = 40;
inline constexpr int kMaxTreasureRank = 10;

// One effect entry as text: "200*1500" reads "攻击 +15%", "200" alone "攻击", an unknown property "".
std::string getStatusByStr(const Tables& tables, std::string_view entry);

// A bond that a treasure serves.
struct TreasureBond {
    Tid roleTid = 0;  // all leaders give one entry between them, under the player's own template and name
    std::string roleName;
    std::string bondName;
    std::string bonus;  // " 攻击+24%"
};

class Treasure : public Collectible {
public:
    // A template-only treasure. A tid without a row gives the stand-in "错误宝物".
    Treasure(const PlayerState& state, Tid tid);
    // `rows` are those of its table, remembered over the list being read.
    static Treasure fromEntry(const PlayerState& state, const Json& entry, TemplateRows& rows);

    const ConfigRow& getTreasure() const { return *row_; }
    int getLevel() const { return level_; }
    int getRank() const { return rank_; }
    std::int64_t getExp() const { return exp_; }  // within the current level
    WearSlot getType() const { return static_cast<WearSlot>(cellInteger("type")); }
    std::string getTypeNum() const;  // the code of the kind label, "ui_3/Text_Camp_" + code

    bool isWearable() const;
    bool isFodder() const;    // cannot gain levels
    bool isRankable() const;  // it can be refined: its rank table is above 0

    bool isInTeam() const;
    std::optional<RoleInfo> getRole() const;  // the wearer

    std::int64_t getAllExp() const;   // its worth as food
    std::int64_t getNeedEXP() const;  // from this level to the next; 99999999999 at the top
    int getXMoeny() const;            // silver for each point of experience fed to it
    std::int64_t getSellMoney() const;

    std::vector<std::string> getAttribute() const;        // the main line, then the two open statuses
    std::array<std::string, 2> getLockAttribute() const;  // the statuses of levels 20 and 40
    std::array<bool, 2> getLockAttributeFlag() const;     // whether each of them is open
    std::string getRankAttribute(int step = 0) const;     // the refine line, `step` ranks from now
    std::vector<IdCount> getPoints() const;               // the effects that it gives its wearer
    std::vector<TreasureBond> getJiBan() const;

private:
    Treasure(const PlayerState& state, Tid tid, const ConfigRow* found);  // `found` in its table
    std::optional<std::int64_t> expOfLevel(int level) const;
    std::int64_t mainValue() const;
    std::string statusText(std::string_view column) const;

    int level_ = 0;
    int rank_ = 0;
    std::int64_t exp_ = 0;
};

class PlayerTreasuresInfo {
public:
    explicit PlayerTreasuresInfo(const PlayerState& state) : state_(&state) {}

    // The worn ones first, each group by talent, level, rank and name, highest first.
    std::vector<Treasure> getAllTreasures() const;
    std::vector<Treasure> getTreasuresByType(WearSlot type, InstanceId excluded = kNoId) const;  // only wearable ones
    std::optional<Treasure> getTreasureById(InstanceId id) const;
    std::vector<Treasure> getRoleTreasuresByRoleId(InstanceId roleId) const;

    // Food for strengthening the treasure `id`, cheapest template first. The automatic choice takes only fodder.
    std::vector<Treasure> getCanEatByType(WearSlot type, InstanceId id) const;
    std::vector<Treasure> getAutoCanEatByType(WearSlot type, InstanceId id) const;

    // For auto-equip: the spare treasures of a slot, the best for that hero first.
    std::vector<Treasure> getBestTreasureNotInTeam(WearSlot type, const RoleInfo& role) const;
    bool beforeIsGoodThenAfter(const Treasure& candidate, const Treasure& worn, const RoleInfo& role) const;

    std::vector<Treasure> getCanRank() const;
    std::vector<Treasure> getCanSell() const;
    std::vector<Treasure> getcanResolve() const;  // may be pawned; lowest star first

    void setTreasures(const Json& list);

private:
    const PlayerState* state_;
    std::vector<Treasure> treasures_;
};

}  // namespace vesk
