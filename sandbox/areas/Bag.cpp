// Using items, bag places, selling, pawning and trading in.
#include "model/PlayerState.h"
#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

// One draw from a box's loot set: 1 is the gold box's, 2 the silver and 3 the bronze one's.
std::vector<IdCount> drawLoot(World& world, std::int64_t set) {
    // Indexed by set - 1, so set 1 reads row 1300; `at` throws for a set outside 1 to 3. That
    // row's `reward` lists ids of further rows in the same table, and these carry the rates and
    // the loot.
    constexpr std::array kLootGroups{1300, 1200, 1100};
    const ConfigTable& loot = world.table("randoms_config");
    std::vector<const ConfigRow*> lots;
    for (const std::int64_t id : parseIdList(loot.at(kLootGroups.at(set - 1)).text("reward"))) {
        // A row gets as many lots as its rate: rates of 10 and 30 make forty lots, and the second
        // row is drawn three times in four.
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
    // The partner goes in equal number: opening 5 boxes takes 5 boxes and 5 of the partner.
    if (!isPack) spend(player, parseIdList(contents).at(0), count);
    std::vector<IdCount> gains;
    for (int i = 0; i < count; ++i) {
        // Packs yield the same contents on each pass, while a box is drawn anew. Equal ids are
        // merged, so three packs with 2 of an item are reported as one entry of 6.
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

// The player as the client sees it, for the model's prices and its lists of what may be sold, pawned or traded in.
struct Appraisal : PlayerState {
    // A snapshot: what the request changes in the player afterwards does not show here. Make it
    // before the change whose price or permission it has to decide.
    explicit Appraisal(Request& request) : PlayerState(request.world.sharedTables()) {
        setGlobalData(wire::fullState(request.player()));
    }
};

// Turns an id sent by the client into an object, refusing the request unless the model lists it as
// allowed. The result is a copy, so it stays usable after the player's own record is reset or
// consumed.
template <class Object>
Object among(const std::vector<Object>& allowed, Id id) {
    const auto found = std::ranges::find(allowed, id, &Object::getId);
    require(found != allowed.end());
    return *found;
}

std::vector<Id> chosenIds(const Request& request) {
    require(request.has("ids"));
    return request.integers("ids");
}

void buyPlaces(Request& request) {
    Player& player = request.player();
    const auto bag = static_cast<BagType>(request.integer("id", 1, 6));
    // The price is asked for before the counter goes up, so it is that of the step from the
    // present size.
    spend(player, CurrencyTid::kGold, Appraisal(request).rolesManager().getUpdateBagGold(bag));
    ++player.bags[static_cast<int>(bag)];
    request.set("variables", wire::counters(player.bags));
}

// `sellable` was made before the first sale, so selling one object does not alter the price of the
// next.
template <class Object>
void sellObjects(Request& request, const std::vector<Object>& sellable) {
    for (const Id id : chosenIds(request)) {
        grant(request.player(), CurrencyTid::kMoney, among(sellable, id).getSellMoney());
        consume(request.player(), id);
    }
}

// Sells the whole stack: the amount is read from the player at that moment, and 12 pieces at 50
// bring 600. An empty stack refuses the request.
template <class Stack>
void sellStacks(Request& request, const std::vector<Stack>& sellable) {
    Player& player = request.player();
    for (const Id id : chosenIds(request)) {
        const std::int64_t count = amountOf(player, among(sellable, id).getTid());
        require(count > 0);
        spend(player, id, count);
        grant(player, CurrencyTid::kMoney, among(sellable, id).getSellMoney() * count);
    }
}

// Sums by id first, so that several pawned objects give one line for each kind of gain. Totals of
// 0 are dropped, which happens when nothing had been spent on growing an object.
void giveBack(Request& request, const std::vector<IdCount>& things) {
    Counters totals;
    for (const IdCount& thing : things) totals[thing.id] += thing.count;
    std::vector<IdCount> gains;
    for (const auto& [tid, count] : totals) {
        if (count > 0) gains.push_back({tid, count});
    }
    grant(request.player(), gains);
    request.set("message", formatRewards(gains));
}

// What growing an object has cost, which both the pawn and the trade-in return.
IdCount invested(const Player&, const RoleInfo& hero) {
    // Only the experience above the role's base is returned: 1500 in total with a base of 200
    // gives 1300.
    return {CurrencyTid::kExpPoint, hero.getAddtionalExp() - hero.getRole()->integer("exp")};
}
IdCount invested(const Player& player, const Equip& equip) {
    // Reads the player's live record and not the snapshot, so call it before the equipment is
    // consumed or reset.
    return {CurrencyTid::kMoney, player.equip(equip.getId()).additionalMoney};
}
IdCount invested(const Player&, const Treasure& treasure) {
    // Experience is turned back into money: 900 with a base of 100, at 5 a point, gives 4000.
    return {CurrencyTid::kMoney, (treasure.getAllExp() - treasure.getTreasure().integer("exp")) * treasure.getXMoeny()};
}

template <class Object>
void pawn(Request& request, const std::vector<Object>& pawnable) {
    constexpr std::size_t kMostAtOnce = 5;
    require(chosenIds(request).size() <= kMostAtOnce);
    std::vector<IdCount> gains;
    for (const Id id : chosenIds(request)) {
        const Object object = among(pawnable, id);
        int type = 0;  // of a hero
        // Checked at compile time: an object without `getType`, such as a hero, keeps type 0, and
        // one template serves all three kinds.
        if constexpr (requires { object.getType(); }) type = static_cast<int>(object.getType());

        // The last row of its type that its talent reaches.
        std::vector<IdCount> reward;
        for (const ConfigRow& row : request.world.table("recover_config").rows()) {
            // The first row of the type is taken whatever its talent, as a fallback; later rows
            // replace it while the object's talent reaches them. This needs the rows sorted by
            // rising talent: with rows for 1, 2 and 3, an object of talent 2 ends on the second.
            const bool fits =
                row.integer("type") == type && (reward.empty() || row.integer("talent") <= object.getTalent());
            if (fits) reward = parseRewards(row.text("reward"));
        }
        gains.insert(gains.end(), reward.begin(), reward.end());
        // Has to come before `consume`, since for equipment the sum is read from the record that
        // is about to go.
        gains.push_back(invested(request.player(), object));
        consume(request.player(), id);
    }
    giveBack(request, gains);
}

void tradeInHero(Request& request) {
    Player& player = request.player();
    const Appraisal state(request);
    const RoleInfo hero = among(state.playerRolesInfo.getcanGrow(), request.integer("id"));
    spend(player, CurrencyTid::kGold, hero.getGrowGold());

    std::vector<IdCount> gains{invested(player, hero)};
    // Row `rank` holds the cost of leaving that rank, so a hero at rank 3 gets back rows 0, 1 and
    // 2, and one at rank 0 none. The role's `rankTable` picks the cost column.
    for (int rank = 0; rank < hero.getRank(); ++rank) {
        const ConfigRow& costs = request.world.table("roleRankCosts_config").at(rank);
        const auto cost = parseCost(costs.text("cost" + hero.getRole()->text("rankTable")), hero.getTid());
        gains.insert(gains.end(), cost.begin(), cost.end());
    }
    // Puts a fresh hero with the same id and tid in place of the grown one, so whatever refers to
    // the id still finds it.
    player.hero(hero.getId()) = {hero.getId(), hero.getTid()};
    giveBack(request, gains);
}

void tradeInEquipment(Request& request) {
    Player& player = request.player();
    const Appraisal state(request);
    const Equip equip = among(state.playerEquipInfo.getcanGrow(), request.integer("id"));
    spend(player, CurrencyTid::kGold, equip.getGrowGold());
    // Must be read before the next line, which replaces the record that holds the money spent.
    const IdCount silver = invested(player, equip);
    player.equip(equip.getId()) = {equip.getId(), equip.getTid()};
    giveBack(request, {silver});
}

// A code is a gift's two letters followed by "888", as in "XS888". Each player redeems each gift once.
void redeemCode(Request& request) {
    constexpr int kUnknown = 40001, kAlreadyRedeemed = 40002, kRedeemed = 40003;
    // The answer for a code that matches no gift; a match below overwrites both fields. A wrong
    // code thus gets a normal reply and is not a refused request.
    request.set("message", "").set("result", kUnknown);
    for (const ConfigRow& gift : request.world.table("gifts_config").rows()) {
        if (request.text("giftId") != gift.text("code") + "888") continue;
        Json& redeemed = request.player().slots["gifts"].member(gift.key());
        request.set("result", redeemed.flag() ? kAlreadyRedeemed : kRedeemed);
        // `std::exchange` marks the gift as redeemed and hands back the old mark, so a repeat
        // grants nothing. The result above has to be chosen first, while the old mark is still
        // there.
        if (!std::exchange(redeemed, true).flag()) giveBack(request, parseRewards(gift.text("item")));
    }
}

}  // namespace

void addBagArea(Registry& registry) {
    registry.route(endpoint::useItem, useItem);
    registry.route(endpoint::updateBag, buyPlaces);
    registry.route(endpoint::duihuanmaUri, redeemCode);

    // The temporary `Appraisal` lives until the whole call has returned, so the list passed by
    // reference stays valid throughout the sale. The same holds for the routes below that build
    // one in the argument.
    registry.route(endpoint::deleteRoles, [](Request& r) { sellObjects(r, Appraisal(r).rolesManager().getCanSell()); });
    registry.route(endpoint::deleteEquipments,
                   [](Request& r) { sellObjects(r, Appraisal(r).equipManager().getCanSell()); });
    registry.route(endpoint::deleteTreasures,
                   [](Request& r) { sellObjects(r, Appraisal(r).playerTreasuresInfo.getCanSell()); });
    registry.route(endpoint::deleteItems, [](Request& r) { sellStacks(r, Appraisal(r).cardItemsInfo.getCanSell()); });
    registry.route(endpoint::deleteEquipmentPieces2,
                   [](Request& r) { sellStacks(r, Appraisal(r).cardEquipmentPieces.getPiecesInfo()); });

    registry.route(endpoint::cardRole1, [](Request& r) { pawn(r, Appraisal(r).playerRolesInfo.getcanResolve()); });
    registry.route(endpoint::cardEquipment1, [](Request& r) { pawn(r, Appraisal(r).playerEquipInfo.getcanResolve()); });
    registry.route(endpoint::cardTreasure,
                   [](Request& r) { pawn(r, Appraisal(r).playerTreasuresInfo.getcanResolve()); });
    registry.route(endpoint::cardRole2, tradeInHero);
    registry.route(endpoint::cardEquipment2, tradeInEquipment);
}

const AreaEntry entry{addBagArea};

}  // namespace vesk::sandbox
