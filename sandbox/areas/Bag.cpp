// Using items, bag places, selling, pawning and trading in.
#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

// One draw from a box's loot set: 1 is the gold box's, 2 the silver and 3 the bronze one's.
std::vector<IdCount> drawLoot(World& world, std::int64_t set) {
    constexpr std::array kLootGroups{1300, 1200, 1100};
    const ConfigTable& loot = world.table("randoms_config");
    std::vector<const ConfigRow*> lots;
    for (const std::int64_t id : parseIdList(loot.at(kLootGroups.at(set - 1)).text("reward"))) {
        lots.insert(lots.end(), loot.at(id).integer("rate"), &loot.at(id));
    }
    return parseEffects(world.random().pick(lots)->text("reward"));
}

// A pack gives its contents; a box or a key also takes its partner. The reply's `message` lists the gains.
void useItem(Request& request) {
    constexpr int kPack = 1, kBoxOrKey = 3, kMostAtOnce = 50;
    Player& player = request.player();
    const ConfigRow& item = request.row("items_config", "id");
    const int count = request.integer("count", 1, kMostAtOnce);
    const bool isPack = item.integer("type") == kPack;
    require((isPack || item.integer("type") == kBoxOrKey) && tidRange(item.integer("id")) == TidRange::Item);
    spend(player, item.integer("id"), count);

    const std::string& contents = item.text("reward");  // of a box or key: its partner, and the loot set
    if (!isPack) spend(player, parseIdList(contents).at(0), count);
    std::vector<IdCount> gains;
    for (int i = 0; i < count; ++i) {
        for (const IdCount& gain :
             isPack ? parseRewards(contents) : drawLoot(request.world, parseIdList(contents).at(1))) {
            const auto same = std::ranges::find(gains, gain.id, &IdCount::id);
            if (same == gains.end()) {
                gains.push_back(gain);
            } else {
                same->count += gain.count;
            }
        }
    }
    grant(player, gains);
    request.set("message", formatRewards(gains));
}

}  // namespace

void addBagArea(Registry& registry) {
    registry.route(endpoint::useItem, useItem);
}

}  // namespace vesk::sandbox
