// The three managers: views of a `PlayerState` that hold nothing themselves. Ask the state for one at each use.
// The lists that they give are new, and things that tie in a sort keep the server's order.
#pragma once

#include <optional>
#include <vector>

#include "model/Battler.h"
#include "model/RoleInfo.h"

namespace vesk {

enum class BagType { Heroes = 1, Equipment = 2, EquipmentPieces = 3, Fashion = 4, Items = 5, Treasures = 6 };

inline constexpr int kPlacesPerBagExpansion = 5;

// One bond of a hero, as the level-up figures see it.
struct JiBanInfo {
    std::string name;
    std::string desc;
    bool met = false;
    std::optional<double> atkShare, defShare, hpShare;  // percent
};

class RolesManager {
public:
    explicit RolesManager(const PlayerState& state) : state_(state) {}

    std::optional<RoleInfo> getRoleById(InstanceId id) const;
    Tid getTidById(InstanceId id) const;               // 0 unless the hero is owned
    std::int64_t getExpByRoleId(InstanceId id) const;  // its worth as food; 0 unless it is owned
    std::string getNameByTid(Tid tid) const;           // the player's name for the player's template

    // Sorted by talent, level and rank, highest first.
    std::vector<RoleInfo> setRolesSort() const;       // in groups: the leader, the lineup, the buddies, the rest
    std::vector<RoleInfo> getRolesNotInTeam() const;  // the rest alone: those that may be fed
    std::vector<RoleInfo> getCanSell() const;

    // How many of a hero, equipment, treasure or item the player owns; 0 for anything else. Heroes in the lineup never
    // count. `freeOnly` also leaves out worn things, buddies and the hero `excludedRole`.
    std::int64_t getCountByTid(Tid tid, bool freeOnly = false, InstanceId excludedRole = kNoId) const;
    // The owned copies of a template that may be consumed: those not in the lineup and not worn. Buddies are included.
    std::vector<Collectible> getCanEatByTid(Tid tid, InstanceId excluded = kNoId) const;
    // A template-only object to show; for a piece, what it composes into. Nothing for a currency.
    std::optional<Collectible> getObjByTid(Tid tid) const;

    std::string getBagCount(std::size_t used, BagType bag) const;  // "37/100"
    std::int64_t getUpdateBagGold(BagType bag) const;              // the price of the next expansion

    // The level-up screen's figures; all 0 unless the hero is owned. Unlike `Battler` they count talents, one suit tier
    // and no enchant values, grow attack and defence by one level more, and give a hero outside the lineup no bonds.
    Stats getBaseInfoByRoleId(InstanceId id) const;
    // The bond test of those figures, in which a bond with alternatives is never met. To light a bond on a screen, ask
    // `RoleInfo::isJiBanOn`.
    bool CanSuitJibanByTid(InstanceId id, const ConfigRow& bond) const;
    std::vector<JiBanInfo> getJiBanInfoById(InstanceId id, Tid tid) const;

private:
    const PlayerState& state_;
};

class EquipManager {
public:
    explicit EquipManager(const PlayerState& state) : state_(state) {}

    std::optional<Equip> getEquipById(InstanceId id) const;
    std::vector<Equip> getEquipBag() const;  // not worn, in the server's order

    // The worn ones first, each group by talent and level, highest first.
    std::vector<Equip> setEquipSort() const;
    std::vector<Equip> getEquipByType(WearSlot type, InstanceId excluded = kNoId) const;
    std::vector<Equip> getCanSell() const;

    // For auto-equip.
    std::optional<Equip> getBestEquipNotInTeam(WearSlot type, const RoleInfo& role) const;
    bool beforeIsGoodThenAfter(const Equip& candidate, const Equip& worn, const RoleInfo& role) const;

    std::vector<WornSuit> getSuitInfoByPosition(int serverPosition) const;

private:
    const PlayerState& state_;
};

// How any collectible or currency is named on a screen.
struct TidInfo {
    std::string name;
    int star = 0;
    std::string desc;
    Color color;
};

// The pictures of a collectible or currency, by name. Drawing them is the user interface's job.
struct IconInfo {
    int star = 0;
    std::string head;        // empty when the template has no row
    std::string body;        // likewise; a currency has none either
    std::string frame;       // over the head
    std::string levelFrame;  // behind a level badge
    std::string suitLayout;  // the glow of a suit piece; empty for anything else
    bool isPiece = false;    // bears the fragment badge
    bool rowMissing = false;
};

std::string headFrameOf(int star);  // "ui_3/Icon_HeadBoxBg_01" to "..._05"
std::string cardFrameOf(int star);  // "Card_01" to "Card_05"

class IconManager {
public:
    explicit IconManager(const Tables& tables) : tables_(tables) {}

    // These answer for any number at all.
    TidInfo getInfoByTid(Tid tid) const;
    IconInfo describeIcon(Tid tid) const;
    int getStarByTid(Tid tid) const;  // of the template, so 0 for a currency

private:
    const Tables& tables_;
};

}  // namespace vesk
