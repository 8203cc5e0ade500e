// Recruiting, the item shop and the VIP gift packs.
#include "data/Market.h"
#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

void buyItem(Request& request) {
    constexpr int kMostAtOnce = 9999;
    Player& player = request.player();
    const ConfigRow& good = request.row("marketGoods_config", "goodId");
    const int count = request.integer("count", 1, kMostAtOnce);
    std::int64_t& bought = player.variableBuyItem[good.integer("id")];
    require(count <= marketUnitsLeft(good, &vipRow(request.world, player), bought));
    spend(player, CurrencyTid::kGold, marketPrice(good, bought, count));
    bought += count;
    grant(player, good.integer("reward"), good.integer("baseCount") * count);
}

}  // namespace

void addShopArea(Registry& registry) {
    registry.route(endpoint::buyItem, buyItem);
}

}  // namespace vesk::sandbox
