// The first-recharge gift, the grow plan, meals, the mystery shop, the two rebates and the dig.
#include "base/Text.h"
#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

// The claim counter is raised inside the condition: a first claim reads 1, a second reads 2 and is
// refused, and the refusal undoes the raise. With `pay` at 0 the counter isn't touched at all.
void claimFirstPay(Request& request) {
    constexpr int kClaimedFlag = 1003;
    Player& player = request.player();
    require(player.pay > 0 && ++player.variableEver[kClaimedFlag] == 1);
    const std::string reward = request.world.table("items_config").at(96000).text("reward") + ",90039*1";
    grant(player, reward);
    request.set("reward", reward);
}

// Shares `variableGrowPlan` with the step counters, which are keyed by row id. No row of
// `rewardGrows_config` may therefore have the id 1001: a buyer's claim of it would count to 2 and
// be refused.
constexpr int kPlanBoughtFlag = 1001;

void buyGrowPlan(Request& request) {
    constexpr int kPrice = 1000, kFromVip = 2;
    Player& player = request.player();
    require(player.vip >= kFromVip && ++player.variableGrowPlan[kPlanBoughtFlag] == 1);
    spend(player, CurrencyTid::kGold, kPrice);
}

// A step depends on the purchase, the player's level and its own counter, not on the steps before
// it, so they may be claimed in any order.
void claimGrowStep(Request& request) {
    Player& player = request.player();
    const ConfigRow& step = request.row("rewardGrows_config", "rewardId");
    require(player.variableGrowPlan[kPlanBoughtFlag] > 0 && player.level >= step.integer("level"));
    require(++player.variableGrowPlan[step.integer("id")] == 1);
    grant(player, step.text("reward"));
}

int hourNow(const World& world) {
    return world.clock().localTime(world.clock().nowSeconds()).hour;
}

void eatMeal(Request& request) {
    constexpr int kNoon = 10001, kEvening = 10002, kStamina = 50;
    const int span = request.integer("span", kNoon, kEvening);
    // Full hours since the meal opened, 0 or 1 while it is served. At 13:40 the noon meal gives 1
    // and passes; at 14:00 it gives 2 and is refused. The counter is kept by span, so eating at
    // noon leaves the evening meal open.
    const int sinceOpening = hourNow(request.world) - (span == kNoon ? 12 : 18);
    require(sinceOpening >= 0 && sinceOpening < 2 && ++request.player().variableDaily[span] == 1);
    grant(request.player(), CurrencyTid::kEnergy1, kStamina);
}

// The mystery shop. Its stock lasts until the next even hour, so it lives in the daily slot.

void restock(World& world, Json& shop) {
    constexpr int kGoodsOnOffer = 6;
    std::vector<std::int64_t> goodIds;
    for (const ConfigRow& row : world.table("shopGoods_config").rows()) goodIds.push_back(row.integer("id"));
    // Taking the first six of a shuffled list avoids drawing the same row twice. The table needs
    // at least six rows, or `at` throws below.
    world.random().shuffle(goodIds);

    Json goods = Json::array();
    for (int i = 0; i < kGoodsOnOffer; ++i)
        goods.push(Json::object({{"id", i + 1}, {"goodId", goodIds.at(i)}, {"sold", 0}}));
    // Hour 15 gives period 7, which covers 14:00 to 15:59. `refreshCount` is left as it is, so a
    // new stock does not hand back used refreshes.
    shop.set("goods", std::move(goods)).set("period", hourNow(world) / 2);
}

// Wraps a shop action so that stale stock is replaced before the action sees it, and the reply
// shows the goods as the action left them. The default of -1 matches no period, so an empty slot
// is stocked at once. Period numbers repeat daily, hence the need for a slot that lasts one day.
Handler onMysteryShop(void (*change)(Request&, Json& shop)) {
    return [change](Request& request) {
        Json& shop = request.player().dailySlots["mystery"];
        if (shop["period"].integer(-1) != hourNow(request.world) / 2) restock(request.world, shop);
        change(request, shop);
        request.set("goods", shop["goods"]).set("refreshCount", shop["refreshCount"].integer());
    };
}

// `id` is the place on offer, counted from 1, and not the `goodId`: 1 picks the first entry. The
// entry stays in the list marked as sold, so the places of the others do not shift.
void buyMysteryGood(Request& request, Json& shop) {
    Json::Array& goods = shop.member("goods").editItems();
    Json& good = goods[request.integer("id", 1, static_cast<int>(goods.size())) - 1];
    require(!good["sold"].flag());
    good.set("sold", 1);
    const ConfigRow& offer = request.world.table("shopGoods_config").at(good["goodId"].integer());
    spend(request.player(), offer.text("cost"));
    grant(request.player(), offer.text("reward"));
}

void refreshMysteryShop(Request& request, Json& shop) {
    constexpr Tid kRefreshToken = 90035;
    Player& player = request.player();
    require(shop["refreshCount"].integer() < vipRow(request.world, player).integer("refresh"));
    // A refresh token is used up first; 20 gold is the price when the player has none.
    amountOf(player, kRefreshToken) > 0 ? spend(player, kRefreshToken, 1) : spend(player, CurrencyTid::kGold, 20);
    shop.set("refreshCount", shop["refreshCount"].integer() + 1);
    restock(request.world, shop);
}

// The three events run all the time, in rounds of a week from Monday. Each round starts from nothing.

std::int64_t roundStartMs(const World& world) {
    const CivilTime now = world.clock().localTime(world.clock().nowSeconds());
    // Weekdays count from Sunday as 0: Sunday gives 6 and Monday 0. The day computed below can
    // drop to 0 or less, as on Wednesday the 2nd (2 - 2), so `epochSeconds` has to carry it into
    // the month before.
    const int daysSinceMonday = (now.weekday + 6) % 7;
    return world.clock().epochSeconds({now.year, now.month, now.day - daysSinceMonday}) * 1000;
}

void startRoundWhenDue(World& world, Player& player) {
    Json& round = player.slots["events"];
    if (round["start"].integer() == roundStartMs(world)) return;
    // A player without an earlier round keeps the totals gathered so far. Replacing the whole
    // object then drops the claimed tiers and the dig count along with the old start.
    if (round["start"].present()) player.goldSpent = player.goldBought = 0;
    round = Json::object({{"start", roundStartMs(world)}});
}

// Puts the round's dates into the reply, and gives what the player has done in it.
Json& currentRound(Request& request) {
    const std::int64_t start = roundStartMs(request.world);
    request.set("beginTime", start).set("endTime", start + 7 * kSecondsPerDay * 1000 - 1);
    return request.player().slots["events"];
}

// Makes both the query and the claim handler of a rebate. `table` names the config table and also
// the key under which the round keeps its claimed tiers. The handler holds on to the bare pointer,
// so pass a string literal.
Handler rebate(const char* table, std::int64_t Player::*total, bool claims) {
    return [=](Request& request) {
        Player& player = request.player();
        Json& claimed = currentRound(request).member(table);
        if (claims) {
            const ConfigRow& tier = request.row(table, "id");
            require(player.*total >= tier.integer("gold"));
            // Claimed keys are kept as text such as "1;2;". Whole pieces are compared, so a
            // claimed 11 does not block tier 1. Claiming tier 3 next makes it "1;2;3;".
            require(std::ranges::count(split_string(claimed.text(), ";"), tier.key()) == 0);
            claimed = claimed.text() + tier.key() + ";";
            grant(player, tier.text("reward"));
            request.set("message", tier.text("reward"));
        }
        request.set("count", player.*total).set("rewards", claimed.text());
    };
}

void sendDigData(Request& request) {
    const Json& round = currentRound(request);
    request.set("freeCount", request.player().dailySlots["freeDigs"].integer());
    request.set("digCount", round["digCount"].integer());
}

void dig(Request& request, int count) {
    // Each prize is entered `rate` times, which turns an even pick into a weighted one: with rates
    // 1 and 3 there are four lots, and the second prize wins three times in four. Draws put the
    // lot back, so a prize can repeat.
    std::vector<const ConfigRow*> lots;
    for (const ConfigRow& prize : request.world.table("rewardDig_config").rows()) {
        lots.insert(lots.end(), prize.integer("rate"), &prize);
    }
    std::vector<std::string> prizes;
    while (count-- > 0) prizes.push_back(request.world.random().pick(lots)->text("reward"));
    grant(request.player(), join(prizes, ","));
    request.set("message", join(prizes, ","));
    sendDigData(request);
}

void digForFree(Request& request) {
    Json& used = request.player().dailySlots["freeDigs"];
    require(used.integer() < vipRow(request.world, request.player()).integer("dig"));
    used = used.integer() + 1;
    dig(request, 1);
}

void digForGold(Request& request) {
    constexpr int kPriceOfOne = 20, kMostDigs = 1000;
    const int count = request.integer("count", 1, 5);
    Json& used = currentRound(request).member("digCount");
    // Counted first and checked after: from 998, two digs reach 1000 and pass, while five reach
    // 1003 and are refused, which undoes the count. Free digs do not count towards this limit.
    used = used.integer() + count;
    require(used.integer() <= kMostDigs);
    spend(request.player(), CurrencyTid::kGold, kPriceOfOne * count);
    dig(request, count);
}

void listEvents(Request& request) {
    constexpr int kTimedEvent = 2;
    Json events = Json::array();
    for (const ConfigRow& activity : request.world.table("activity_config").rows()) {
        if (activity.integer("type") == kTimedEvent) events.push(Json::object({{"id", activity.integer("id")}}));
    }
    request.set("list", std::move(events));
}

}  // namespace

void addActivitiesArea(Registry& registry) {
    // Must run ahead of the handlers: `currentRound` reads the round without checking its date, so
    // the rebates and the dig would otherwise go on with last week's totals.
    registry.beforeRequest(startRoundWhenDue);
    registry.route(endpoint::queryActivities, listEvents);
    registry.route(endpoint::updateFirstPay, claimFirstPay);
    registry.route(endpoint::insertGrowPlan, buyGrowPlan);
    registry.route(endpoint::updateGrowPlan, claimGrowStep);
    registry.route(endpoint::eatChicken, eatMeal);
    registry.route(endpoint::getMysteryShop, onMysteryShop([](Request&, Json&) {}));
    registry.route(endpoint::buyMysteryShop, onMysteryShop(buyMysteryGood));
    registry.route(endpoint::updateMysteryShop, onMysteryShop(refreshMysteryShop));
    registry.route(endpoint::getConsumeRewardData, rebate("rewardConsumptions_config", &Player::goldSpent, false));
    registry.route(endpoint::updateConsumeRewardData, rebate("rewardConsumptions_config", &Player::goldSpent, true));
    registry.route(endpoint::getPayRewardData, rebate("rewardRecharges_config", &Player::goldBought, false));
    registry.route(endpoint::updatePayRewardData, rebate("rewardRecharges_config", &Player::goldBought, true));
    registry.route(endpoint::getDigData, sendDigData);
    registry.route(endpoint::updateDigFree, digForFree);
    registry.route(endpoint::updateDig, digForGold);
}

const AreaEntry entry{addActivitiesArea};

}  // namespace vesk::sandbox
