// Recruiting, the item shop and the VIP gift packs.
#include <algorithm>

#include "base/Text.h"
#include "data/Market.h"
#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

constexpr Tid kRecruitToken = 90031;
constexpr int kExpertPrice = 80, kMasterPrice = 280, kTenPrice = 2680;
constexpr int kDrawsBetweenFiveStars = 9;

struct Tier {
    double fiveStarChance, fourStarChance;  // the rest have three stars
    int notice;                             // the marquee's line for a five-star hero
};

constexpr Tier kTokenTier{0, 0.25, 1100}, kExpertTier{0.04, 0.4, 1200}, kMasterTier{0.15, 1, 1300};

int rollStar(Random& random, const Tier& tier) {
    if (random.chance(tier.fiveStarChance)) return 5;
    return random.chance(tier.fourStarChance) ? 4 : 3;
}

// A draw that promises `leastStar` also brings a new face, if there is one: the tutorial fields its hero, and a
// lineup takes no hero twice.
std::string drawHero(Request& request, const Tier& tier, int leastStar = 0) {
    World& world = request.world;
    Player& player = request.player();
    const int star = std::max(rollStar(world.random(), tier), leastStar);
    const std::vector<Tid> pool = heroesOfStar(world.tables(), star);
    std::vector<Tid> strangers = pool;
    for (const OwnedHero& hero : player.heroes) std::erase(strangers, hero.tid);

    const Tid tid = world.random().pick(leastStar > 0 && !strangers.empty() ? strangers : pool);
    addHero(player, tid);
    if (star == 5) world.broadcast(tier.notice, player, tid);
    return std::to_string(tid);
}

void answerDraw(Request& request, std::string roles) {
    request.set("roles", std::move(roles)).resend("recruitData");
}

void useFreeDraw(const World& world, std::int64_t& lastFreeTime, int daysBetween) {
    constexpr int kGraceSeconds = 2;  // the client counts whole seconds, and draws as soon as it reads zero
    require(world.now() - lastFreeTime >= (daysBetween * kSecondsPerDay - kGraceSeconds) * 1000);
    lastFreeTime = world.now();
}

void recruitWithToken(Request& request) {
    spend(request.player(), kRecruitToken, 1);
    answerDraw(request, drawHero(request, kTokenTier));
}

// The first two, usually one free and one paid, have four stars or more.
void recruitExpert(Request& request, bool free) {
    RecruitRecord& record = request.player().recruit;
    if (free) useFreeDraw(request.world, record.lastFreeTime2, 1);
    if (!free) spend(request.player(), CurrencyTid::kGold, kExpertPrice);
    answerDraw(request, drawHero(request, kExpertTier, ++record.recruitCount2 <= 2 ? 4 : 0));
}

// The first paid one has five stars, and so has the one at which `must5` has run down.
void recruitMaster(Request& request, bool free) {
    RecruitRecord& record = request.player().recruit;
    if (free) useFreeDraw(request.world, record.lastFreeTime3, 2);
    if (!free) spend(request.player(), CurrencyTid::kGold, kMasterPrice);
    const bool isFirstPaid = !free && ++record.recruitCount3 == 1, isDue = record.must5 <= 0;
    record.must5 = isDue ? kDrawsBetweenFiveStars : record.must5 - 1;
    answerDraw(request, drawHero(request, kMasterTier, isFirstPaid || isDue ? 5 : 0));
}

void recruitTen(Request& request) {
    spend(request.player(), CurrencyTid::kGold, kTenPrice);
    std::vector<std::string> roles{drawHero(request, kMasterTier, 5)};
    while (roles.size() < 10) roles.push_back(drawHero(request, kMasterTier));
    answerDraw(request, join(roles, ";"));
}

void buyGiftPack(Request& request) {
    Player& player = request.player();
    const ConfigRow& pack = request.row("vipGoods_config", "goodId");
    require(player.vip >= pack.integer("viplevel") && ++player.variableBuyGift[pack.integer("id")] == 1);
    spend(player, CurrencyTid::kGold, pack.integer("salesPrice"));
    grant(player, pack.integer("item"), 1);
}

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
    registry.route(endpoint::recruit1, recruitWithToken);
    registry.route(endpoint::recruit2, [](Request& request) { recruitExpert(request, false); });
    registry.route(endpoint::recruit2Free, [](Request& request) { recruitExpert(request, true); });
    registry.route(endpoint::recruit3, [](Request& request) { recruitMaster(request, false); });
    registry.route(endpoint::recruit3Free, [](Request& request) { recruitMaster(request, true); });
    registry.route(endpoint::recruit10, recruitTen);
    registry.route(endpoint::buyItem, buyItem);
    registry.route(endpoint::buyGift, buyGiftPack);
    registry.onVeteran([](World& world, Player& player, const Veteran&) {
        player.recruit.lastFreeTime3 = world.now() - 15 * kSecondsPerHour * 1000;
        player.variableBuyGift[1] = 1;
    });
}

const AreaEntry entry{addShopArea};

}  // namespace vesk::sandbox
