// Composing, strengthening and enchanting equipment.
#include <algorithm>

#include "model/Items.h"
#include "sandbox/Areas.h"
#include "sandbox/Rules.h"

namespace vesk::sandbox {
namespace {

// Turns pieces into equipment, raises its level for money and enchants it in two steps. strengthen
// pays for one step after another until it reaches its number of steps, the level cap or the end
// of the money. enchant only stores pending changes on the equipment; keepEnchant adds them to the
// lasting ones, and a new roll overwrites those not kept. The equipment's level sets both the
// price of the next step and the limits of its enchantments.
constexpr int kTopLevel = 169, kLevelsPerPlayerLevel = 2, kLargestGain = 5;
constexpr double kLuckyStrike = 0.2;
constexpr int kHelmet = 11, kClothes = 14;
constexpr int kLevelsPerCapRow = 20;
constexpr int kStonesOnly = 1, kWithSilver = 2, kWithGold = 3;
constexpr int kEnchantSilver = 3000, kEnchantGold = 5;

void compose(Request& request) {
    const ConfigRow& piece = request.row("equipmentPieces_config", "id");
    spend(request.player(), piece.integer("id"), piece.integer("count"));
    addEquipment(request.player(), piece.integer("templateId"));
}

const ConfigRow& templateOf(const Tables& tables, const OwnedEquipment& equipment) {
    return tables["equipments_config"].at(equipment.tid);
}

std::int64_t strengthenPrice(const Tables& tables, const OwnedEquipment& equipment) {
    const ConfigRow& row = templateOf(tables, equipment);
    // Clothes are priced from the helmet's columns: with star 4, both read money411 in the row of
    // the current level.
    const std::int64_t pricedAs = row.integer("type") == kClothes ? kHelmet : row.integer("type");
    const std::string column = "money" + row.text("star") + std::to_string(pricedAs);
    const ConfigRow& prices = tables["equipmentLevelMoneys_config"].at(equipment.level);
    return prices.has(column) ? prices.integer(column) : 0;
}

void strengthen(Request& request, int mostSteps) {
    Player& player = request.player();
    OwnedEquipment& equipment = player.equip(request.integer("id"));
    Random& random = request.world.random();
    // At player level 30 the cap is 60; from level 85 on, where doubling gives 170, it stays at
    // 169.
    const int cap = std::min(kTopLevel, kLevelsPerPlayerLevel * player.level);

    Json gains = Json::array();
    for (int step = 0; step < mostSteps && equipment.level < cap; ++step) {
        // Read again for each step, because the price depends on the level just reached.
        const std::int64_t price = strengthenPrice(request.world.tables(), equipment);
        // Running out of money ends the loop but keeps the steps already paid for. The request
        // fails below only when not even one was possible.
        if (price > player.money) break;
        player.money -= price;
        equipment.additionalMoney += price;
        const int luck = random.chance(kLuckyStrike) ? random.between(2, kLargestGain) : 1;
        // A lucky step does not pass the cap: at level 58 with a cap of 60, a roll of 5 gains 2.
        // The price paid is that of one step, whatever the gain.
        const int gain = std::min(luck, cap - equipment.level);
        equipment.level += gain;
        gains.push(gain);
    }
    require(gains.size() > 0);
    request.set("levels", std::move(gains));
}

// By property; empty for equipment that cannot be enchanted.
Counters enchantCaps(const Tables& tables, const OwnedEquipment& equipment) {
    const ConfigRow& row = templateOf(tables, equipment);
    // Rounds down to the start of the row's span: level 47 gives 47 - 7 = 40.
    const int capLevel = equipment.level - equipment.level % kLevelsPerCapRow;
    Counters caps;
    for (const ConfigRow& limits : tables["equipmentEnhancementLimits_config"].rows()) {
        if (limits.integer("star") != row.integer("star") || limits.integer("level") != capLevel) continue;
        using namespace PropertyId;
        for (const int property : {kHp, kAtk, kPdef, kMdef, kLastAtk, kLastDef}) {
            const std::string column = "limit" + row.text("type") + std::to_string(property);
            if (limits.has(column)) caps[property] = limits.integer(column);
        }
    }
    return caps;
}

void enchant(Request& request, int times) {
    Player& player = request.player();
    OwnedEquipment& equipment = player.equip(request.integer("id"));
    const int method = request.integer("type", kStonesOnly, kWithGold);
    const Counters caps = enchantCaps(request.world.tables(), equipment);
    require(!caps.empty());

    // Five rolls cost 10 stones alone, or 5 stones with either 15000 silver or 25 gold.
    spend(player, ItemTid::kEnchantStone, method == kStonesOnly ? 2 * times : times);
    if (method == kWithSilver) spend(player, CurrencyTid::kMoney, kEnchantSilver * times);
    if (method == kWithGold) spend(player, CurrencyTid::kGold, kEnchantGold * times);

    // The dearer the method, the higher a roll can go.
    for (const auto& [property, cap] : caps) {
        std::int64_t change = 0;
        // One roll lies between -2 and 4 for stones only, 6 with silver and 8 with gold.
        for (int roll = 0; roll < times; ++roll) change += request.world.random().between(-2, 2 + 2 * method);
        const std::int64_t kept = equipment.enchants.contains(property) ? equipment.enchants[property] : 0;
        // What is stored is the change, not the new value, cut so that the sum stays between 0 and
        // the cap. With 48 kept, a cap of 50 and a change of 7, the pending change is 50 - 48 = 2.
        equipment.pendingEnchants[property] = std::clamp<std::int64_t>(kept + change, 0, cap) - kept;
    }
}

void keepEnchant(Request& request) {
    OwnedEquipment& equipment = request.player().equip(request.integer("id"));
    for (const auto& [property, change] : equipment.pendingEnchants) equipment.enchants[property] += change;
    // Without this, confirming twice would add the same roll twice.
    equipment.pendingEnchants.clear();
}

}  // namespace

void addEquipmentArea(Registry& registry) {
    registry.route(endpoint::deleteEquipmentPieces, compose);
    registry.route(endpoint::updateLevel1, [](Request& request) { strengthen(request, 1); });
    // Every step gains at least one level, so this many steps cannot run out before the cap is
    // reached.
    registry.route(endpoint::updateLevel2, [](Request& request) { strengthen(request, kTopLevel); });
    registry.route(endpoint::updateEnhancement, [](Request& request) { enchant(request, 1); });
    registry.route(endpoint::updateEnhancement5, [](Request& request) { enchant(request, 5); });
    registry.route(endpoint::updateEnhancement10, [](Request& request) { enchant(request, 10); });
    registry.route(endpoint::updateEnhancementConfirm, keepEnchant);
}

const AreaEntry entry{addEquipmentArea};

}  // namespace vesk::sandbox
