// Recharge orders, and the stand-in for a payment provider. No money is involved.
#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

// The tier of each unpaid order, by its serial.
Json& openOrders(Player& player) {
    return player.slots["orders"];
}

void credit(World& world, Player& player, const ConfigRow& tier) {
    // `pay` must still hold the sum from before this payment, as it chooses the gift. With a base
    // of 60, a first gift of 60 and a later gift of 6, the first purchase brings 120 gold and the
    // next 66, while `goldBought` grows by 60 each time.
    player.gold += tier.integer("baseGold") + tier.integer(player.pay > 0 ? "gift" : "firstGift");
    player.goldBought += tier.integer("baseGold");
    player.pay += tier.integer("rmb");
    // Taking the maximum makes the order of the rows irrelevant and means a payment can't lower
    // the VIP level.
    for (const ConfigRow& level : world.table("vipLevels_config").rows()) {
        if (player.pay >= level.integer("rmb")) player.vip = std::max<int>(player.vip, level.integer("viplevel"));
    }
}

void placeOrder(Request& request) {
    Player& player = request.player();
    const ConfigRow& tier = request.row("recharge_config", "rechargeId");
    // The player's id in front keeps the serials of two players apart.
    const std::string serial = fmt::format("{}-{}", player.id, player.newId());
    openOrders(player).set(serial, tier.key());
    request.set("order", Json::object({{"cooOrderSerial", serial}, {"rechargeId", tier.integer("id")}}));
}

// Only the provider can settle an order: the client may merely ask whether it has.
void confirmOrder(Request& request) {
    // `takePayment` erases the serial when it settles an order, so its absence is the sign looked
    // for. Nothing is credited here.
    require(!openOrders(request.player())[request.text("cooOrderSerial")].present());
}

bool takePayment(Request& request) {
    // The player to credit is named in the request itself, so existence is checked before `edit`
    // is called.
    const Id playerId = request.integer("playerId");
    const ConfigRow* tier = request.world.table("recharge_config").find(request.text("rechargeId"));
    if (!tier || !request.world.exists(playerId)) return false;

    Player& player = request.world.edit(playerId);
    if (const std::string serial = request.url.query.find("serial").value_or(""); !serial.empty()) {
        // The tier paid for must be the one `placeOrder` stored under this serial. Erasing the
        // entry before the credit leaves a repeated call with the same serial nothing to match.
        if (openOrders(player)[serial].text() != tier->key()) return false;
        openOrders(player).erase(serial);
    }
    credit(request.world, player, *tier);
    return true;
}

}  // namespace

void addPaymentArea(Registry& registry) {
    registry.route(endpoint::insertOrder, placeOrder);
    registry.route(endpoint::updateOrder, confirmOrder);
    registry.openRoute(endpoint::standInPayment, [](Request& request) {
        request.reply.action = takePayment(request) ? replyAction::kSuccess : replyAction::kFail;
    });
}

const AreaEntry entry{addPaymentArea};

}  // namespace vesk::sandbox
