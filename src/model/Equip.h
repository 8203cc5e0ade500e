// Equipment: one piece, and the list of those that the player owns.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/Collectible.h"
#include "model/Lineup.h"
#include "model/Records.h"

namespace vesk {

// One value for each of hp, attack, outer defence, inner defence, final damage and final damage reduction.
// A value of 0 is not the same as none.
using RefineVector = std::array<std::optional<double>, 6>;
using RefineCaps = std::array<double, 6>;

// A line of a list cell or popup: `label` + numberText(`total`) reads "攻击: 160".
struct EquipStatRow {
    std::string label;
    double total = 0;
    double grow = 0;  // for each strengthen level
};

// A line of the enchant screen.
struct EnhancementRow {
    std::string label;
    Color color;
    std::optional<double> base;  // the stat without its kept value; the two final-damage lines show none
    double kept = 0;
    double pending = 0;
    double cap = 0;
};

class Equip : public Collectible {
public:
    // A template-only piece. A tid without a row gives the stand-in "错误装备".
    Equip(const PlayerState& state, Tid tid);
    // `rows` are those of its table, remembered over the list being read.
    static Equip fromEntry(const PlayerState& state, const Json& entry, TemplateRows& rows);

    const ConfigRow& getEquip() const { return *row_; }
    int getLevel() const { return level_; }
    WearSlot getType() const { return static_cast<WearSlot>(cellInteger("type")); }
    std::string getTypeName() const;
    std::string getTypeNum() const;  // the code of the kind label, "ui_3/Text_Camp_" + code

    bool isInTeam() const;
    std::optional<RoleInfo> getRole() const;  // the wearer

    // Base, growth and the kept enchant value together.
    double getAllHp() const;
    double getAllAtk() const;
    double getAllPdef() const;
    double getAllMdef() const;
    std::vector<EquipStatRow> getAlladd() const;  // those of the four that are above 0

    bool isCanRefine() const;
    std::vector<Enhancement> getEnhancementsGM() const;  // the kept entries
    RefineVector getEnhancement() const;                 // kept
    RefineVector getTempEnhancement() const;             // pending since the last enchant
    RefineCaps getMaxEnhancement() const;
    std::vector<EnhancementRow> getshowEnhancement() const;

    bool isSuit() const;
    const ConfigRow* getSuit() const;  // of `equipmentSuits_config`; null when it has none
    // Ask these two only of a suit piece: any other shows the error toast.
    std::string getSuitName() const;
    // Which members are worn with it: weapon, necklace, helmet, clothes, as the suit row's `item1` to `item4`.
    std::array<bool, 4> getSuitInfo() const;

    int getComposedNum() const;  // pieces needed to compose it
    std::string getPieceDesc() const;
    std::int64_t getSellMoney() const;
    std::int64_t getLevelMoney() const;  // silver for the next strengthen level
    int getGrowGold() const;             // gold for a rebirth

private:
    Equip(const PlayerState& state, Tid tid, const ConfigRow* found);  // `found` in its table
    friend class PlayerEquipInfo;

    double totalOf(std::size_t refineSlot) const;
    RefineVector getEnhancementByType(const EquipmentEnhancementsInfo& entries) const;
    bool requireSuit() const;

    int level_ = 0;
    std::int64_t additionalMoney_ = 0;
};

inline constexpr int kSmallestSuit = 2;
inline constexpr int kFullSuit = 4;

// Two to four pieces of one suit, worn together.
struct WornSuit {
    const ConfigRow* suit = nullptr;  // of `equipmentSuits_config`; never null
    int count = 0;
};

// In the order of each suit's first piece.
std::vector<WornSuit> suitsAmong(const std::vector<Equip>& equips);

class PlayerEquipInfo {
public:
    explicit PlayerEquipInfo(const PlayerState& state) : state_(&state) {}

    // In the server's order. A merge rebuilds the list, so keep a copy of it or of an element, never a reference.
    const std::vector<Equip>& getAllEquips() const { return equips_; }
    std::optional<Equip> getEquipById(InstanceId id) const;
    std::vector<Equip> getRoleEquipByRoleId(InstanceId roleId) const;
    std::vector<Equip> getcanResolve() const;  // may be pawned; lowest star first
    std::vector<Equip> getcanGrow() const;     // may be reborn; lowest star first

    void setEquips(const Json& list);
    // A strengthen is answered without the list, so its screen notes the new level here.
    void setLevel(InstanceId id, int level);

private:
    const PlayerState* state_;
    std::vector<Equip> equips_;
};

}  // namespace vesk
