/*
 * Sells more bag places: the question shows the price, confirming checks the gold and sends the
 * request, and the reply is merged before the caller's `bought` redraws. The same unit also gives
 * a filled list its starting position.
 */
#include "ui/BagPlaces.h"

#include "base/Text.h"
#include "ui/Bars.h"
#include "ui/RowList.h"

namespace vesk {
namespace {

std::int64_t priceOf(BagType bag) {
    return global().rolesManager().getUpdateBagGold(bag);
}

// The new counters come as `variables`, a name that the general merge does not know.
void mergePurchase(const ReplyEnvelope& reply) {
    setGlobalData(reply.data);
    if (reply.data["variables"].isArray()) global().bags.setVariableEvers(reply.data["variables"]);
}

void buy(Node& screen, const PlacesOffer& offer) {
    if (global().playerInfo.gold < priceOf(offer.bag)) return autoDialog(screen, "金币不足");
    const auto bought = [&screen, offer](const ReplyEnvelope& reply) {
        if (!reply.data.isObject()) return;
        mergePurchase(reply);
        offer.bought();
        TopInit();
        autoDialog(screen, offer.success);
    };
    // When the screen has gone, the purchase is still merged, without the redraw and the message
    // that need the screen.
    request(screen, endpoint::updateBag, {{"id", static_cast<int>(offer.bag)}}, offer.key, bought,
            {.whenGone = mergePurchase});
}

}  // namespace

void offerBagPlaces(Node& screen, PlacesOffer offer) {
    showAlter(screen, replaceAll(offer.question, "{}", std::to_string(priceOf(offer.bag))),
              [&screen, offer] { buy(screen, offer); });
}

void restoreOrSlideIn(TableView& list) {
    // The exchange empties the stored offset, so it is used for one list only.
    if (const auto offset = std::exchange(global().mapViewOffset, std::nullopt)) return list.setOffset(*offset);
    slideRowsIn(list);
}

}  // namespace vesk
