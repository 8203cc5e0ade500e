// Heroes (roles): one card, its talents and bonds, and the list of those that the player owns.
#pragma once

#include <optional>
#include <vector>

#include "model/Equip.h"
#include "model/Treasure.h"

namespace vesk {

struct BondContext;
struct Stats;

// A talent of a hero.
struct TianFu {
    std::string name;
    std::string desc;
    bool unlocked = true;
    int unlockRank = 0;  // only of a locked talent
};

class RoleInfo : public Collectible {
public:
    // A template-only card, of level 0. Tid 0 is the empty card that stands for an empty place.
    RoleInfo(const PlayerState& state, Tid tid);
    // `rows` are those of its table, remembered over the list being read.
    static RoleInfo fromEntry(const PlayerState& state, const Json& entry, TemplateRows& rows);

    bool isEmpty() const { return tid_ == 0; }
    const ConfigRow* getRole() const { return row_; }  // null for an empty card and an unknown template

    // The player's own hero. Its tid, name and level are the player's; its columns are those of the stored template.
    bool isNecessaryHero() const;
    Tid getTid() const override;
    std::string getName() const override;
    int getLevel() const;

    std::string getShowLevel() const;  // "12/30", over the player's level
    int getRank() const { return rank_; }
    std::int64_t getExp() const { return exp_; }  // within the current level

    int getSchool() const { return static_cast<int>(cellInteger("school")); }  // 1 to 4, or 0 for none
    std::string getTypeNum() const;  // the code of the school's label, "ui_3/Text_Camp_" + code
    int getCommande() const { return static_cast<int>(cellInteger("commande")); }
    int getForce() const { return static_cast<int>(cellInteger("force")); }
    int getInte() const { return static_cast<int>(cellInteger("inte")); }
    const ConfigRow* getNormalAttack() const;  // rows of `roleSkills_config`; null when there is none
    const ConfigRow* getSpecialAttack() const;
    std::vector<TianFu> getTianFus() const;  // never empty

    // The level-up screen's figures. Every other screen shows those of `Battler`.
    std::int64_t getHp() const;
    std::int64_t getAtk() const;
    std::int64_t getPDef() const;
    std::int64_t getMDef() const;
    // The gain of one level.
    double getGrowHp() const;
    double getGrowAtk() const;
    double getGrowPDef() const;
    double growMdef() const;

    bool isInTeam() const;
    bool isBuddie() const;
    int getPosition() const;  // from 0, or `kNoPosition`
    std::optional<Equip> getEquipByIndex(WearSlot slot) const;
    std::optional<Treasure> getTreasureByIndex(WearSlot slot) const;

    // Rows of `roleJibans_config`, none of them null.
    std::vector<const ConfigRow*> getTemplateJiBans() const;
    std::string createJiBanDesc(const ConfigRow& bond) const;
    // What this hero wears, with the lineup and the buddies. All empty for a template-only card.
    BondContext getBondContext() const;
    static bool isJiBanOn(const BondContext& context, const ConfigRow& bond);

    std::int64_t getUpdateExpByLevel(int level) const;  // needed to pass that level; 0 beyond the table
    std::int64_t getAddtionalExp() const;               // its worth as food
    std::int64_t getBaseSellMoney() const { return cellInteger("sellMoney"); }  // negative: cannot be sold
    std::int64_t getSellMoney() const;
    std::int64_t getGrowGold() const;  // gold for a rebirth
    int getComposedNum() const;        // pieces needed to compose it; below 4 stars the error toast and 0

private:
    RoleInfo(const PlayerState& state, Tid tid, const ConfigRow* found);  // `found` in its table
    friend class PlayerRolesInfo;

    Stats levelUpStats() const;
    InstanceId wornIdAt(WearSlot slot) const;

    std::optional<int> level_;
    int rank_ = 0;
    std::int64_t exp_ = 0;
};

// What counts towards a hero's bonds and stats.
struct BondContext {
    std::vector<Equip> equips;
    std::vector<Treasure> treasures;
    std::vector<RoleInfo> roles;
    std::vector<RoleInfo> buddies;
};

// How auto-equip ranks a thing for a hero: lighting a bond by itself beats talent, which beats level.
std::int64_t autoEquipScore(const Equip& equip, const RoleInfo& role);
std::int64_t autoEquipScore(const Treasure& treasure, const RoleInfo& role);

class PlayerRolesInfo {
public:
    explicit PlayerRolesInfo(const PlayerState& state) : state_(&state) {}

    // In the server's order. A merge rebuilds the list, so keep a copy of it or of an element, never a reference.
    const std::vector<RoleInfo>& getRoles() const { return roles_; }
    std::vector<RoleInfo> getcanResolve() const;  // may be pawned; lowest star first
    std::vector<RoleInfo> getcanGrow() const;     // may be reborn; lowest star first

    void setRoles(const Json& list);

private:
    const PlayerState* state_;
    std::vector<RoleInfo> roles_;
};

}  // namespace vesk
