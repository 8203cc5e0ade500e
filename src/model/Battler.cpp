/*
 * Adds up a hero's flat stats and, apart from them, the rates that multiply them. Since the two
 * meet only in the `getTotal` methods, sources may be added in any order without changing what a
 * rate applies to. The `Battler` constructor feeds in the template, equipment, suits, treasures,
 * enchants and active bonds, most of them through `setInfo`.
 */
#include "model/Battler.h"

#include <algorithm>
#include <cmath>

#include "model/RoleInfo.h"

namespace vesk {
namespace {

constexpr double kRateUnit = 10000;
constexpr double kGrowthUnit = 100;

std::int64_t totalOf(double flat, double rate) {
    return wholeStat(flat * rate);
}

}  // namespace

// Absurd levels in a reply must still give a total that fits.
std::int64_t wholeStat(double stat) {
    // The hair is larger than the error of binary fractions but smaller than a real shortfall of a
    // millionth: 3662.9999999999995 becomes 3663, and 3662.999999 stays 3662.
    constexpr double kLimit = 1e15, kHair = 1e-7;
    const double whole = std::floor(stat + kHair);
    // NaN and values beyond 64 bits must be caught before the cast, which is undefined for them.
    return std::isnan(whole) ? 0 : static_cast<std::int64_t>(std::clamp(whole, -kLimit, kLimit));
}

std::int64_t Stats::getTotalHp() const {
    return totalOf(hp, hpRate);
}

std::int64_t Stats::getTotalAtk() const {
    return totalOf(atk, atkRate);
}

std::int64_t Stats::getTotalPdef() const {
    return totalOf(pdef, defRate);
}

std::int64_t Stats::getTotalMdef() const {
    return totalOf(mdef, defRate);
}

// Rates add up and do not compound: two entries of 1000 raise a rate from 1 to 1.2, not to 1.21.
void Stats::setInfo(std::int64_t propertyId, double value) {
    switch (propertyId) {
        case PropertyId::kHpRate: hpRate += value / kRateUnit; break;
        case PropertyId::kAtkRate: atkRate += value / kRateUnit; break;
        case PropertyId::kDefRate: defRate += value / kRateUnit; break;
        case PropertyId::kHp: hp += value; break;
        case PropertyId::kAtk: atk += value; break;
        case PropertyId::kPdef: pdef += value; break;
        case PropertyId::kMdef: mdef += value; break;
        default: break;
    }
}

void Stats::effect(const std::vector<IdCount>& effects) {
    for (const IdCount& entry : effects) setInfo(entry.id, static_cast<double>(entry.count));
}

// Growth per level and per rank is in hundredths. Base 100, growth 250 over 10 levels and 1000 per
// rank over 2 ranks give 100 + 25 + 20 = 145.
void Stats::addTemplate(const ConfigRow& role, int hpLevels, int otherLevels, int rank) {
    const auto grown = [&](const std::string& stat, int levels) {
        return role.number("base" + stat) + role.number("grow" + stat) / kGrowthUnit * levels +
               role.number("rank" + stat) / kGrowthUnit * rank;
    };
    hp += grown("Hp", hpLevels);
    atk += grown("Atk", otherLevels);
    pdef += grown("Pdef", otherLevels);
    mdef += grown("Mdef", otherLevels);
}

void Stats::addEquip(const Equip& equip) {
    const ConfigRow& row = equip.getEquip();
    // Equipment growth is in whole points, so it is not divided as a hero's is.
    hp += row.number("hp") + row.number("growHp") * equip.getLevel();
    atk += row.number("atk") + row.number("growAtk") * equip.getLevel();
    pdef += row.number("pdef") + row.number("growPdef") * equip.getLevel();
    mdef += row.number("mdef") + row.number("growMdef") * equip.getLevel();
}

void Stats::addSuitTier(const ConfigRow& suit, int pieces) {
    effect(parseEffects(suit.text(fmt::format("effect{}", pieces))));
}

Battler::Battler(const RoleInfo& role) : Battler(role, role.getBondContext()) {}

Battler::Battler(const RoleInfo& role, const BondContext& context) {
    // An empty lineup place keeps flat stats of 0 and rates of 1, so its totals are 0.
    if (!role.getRole()) return;
    // The base values are those of level 1, so a hero at level 1 has no growth yet.
    addTemplate(*role.getRole(), role.getLevel() - 1, role.getLevel() - 1, role.getRank());
    for (const Equip& equip : context.equips) addEquip(equip);
    for (const WornSuit& worn : suitsAmong(context.equips)) {
        // Tiers add to each other: three pieces bring the effects for two and for three.
        for (int tier = kSmallestSuit; tier <= worn.count; ++tier) addSuitTier(*worn.suit, tier);
    }
    for (const Treasure& treasure : context.treasures) effect(treasure.getPoints());
    // `addEquip` leaves the enchants out, so they are added here, once.
    for (const Equip& equip : context.equips) {
        for (const Enhancement& enchant : equip.getEnhancementsGM()) setInfo(enchant.index, enchant.value);
    }
    for (const ConfigRow* bond : role.getTemplateJiBans()) {
        if (RoleInfo::isJiBanOn(context, *bond)) effect(parseEffects(bond->text("effect")));
    }
}

}  // namespace vesk
