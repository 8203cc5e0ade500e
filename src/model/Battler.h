// A hero's four stats, as the screens show them. The server works out its own for a fight.
#pragma once

#include <cstdint>
#include <vector>

#include "data/Cells.h"

namespace vesk {

class ConfigRow;
class Equip;
class RoleInfo;
struct BondContext;

// The whole part of a stat. The tables give growth in hundredths and rates in ten-thousandths, so a stat that is not
// whole lies at least a millionth below the next whole number; binary fractions can leave a whole one a hair below
// itself (666 + 66.6 × 45 comes to 3662.9999...), and the hair must not cost a point.
std::int64_t wholeStat(double stat);

// Flat sums, and the rates that multiply them.
struct Stats {
    double hp = 0, atk = 0, pdef = 0, mdef = 0;
    double hpRate = 1, atkRate = 1, defRate = 1;  // one rate serves both defences

    std::int64_t getTotalHp() const;
    std::int64_t getTotalAtk() const;
    std::int64_t getTotalPdef() const;
    std::int64_t getTotalMdef() const;

    // Adds to the stat with that `PropertyId`; the finer properties change nothing here.
    void setInfo(std::int64_t propertyId, double value);
    void effect(const std::vector<IdCount>& effects);
    // Adds a hero template's base values with the growth of so many levels and ranks.
    void addTemplate(const ConfigRow& role, int hpLevels, int otherLevels, int rank);
    // Adds a piece's base values and growth, but not its enchant values.
    void addEquip(const Equip& equip);
    // Adds the effect that a suit lists for exactly so many pieces, 2 to 4.
    void addSuitTier(const ConfigRow& suit, int pieces);
};

// The figures of the lineup, the hero detail and the rank-up screen: `Battler(role).getTotalHp()`.
// They count enchant values and every suit tier reached, but no talents. The level-up screen's figures differ on
// purpose: see `RolesManager::getBaseInfoByRoleId`.
struct Battler : Stats {
    explicit Battler(const RoleInfo& role);  // as it stands now: with `role.getBondContext()`
    Battler(const RoleInfo& role, const BondContext& context);
};

}  // namespace vesk
