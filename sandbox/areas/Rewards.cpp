// Sign-in, level and login-day gifts.
#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

// The same reward text is granted and sent back, so the client shows what was given.
void hand(Request& request, const ConfigRow& gift) {
    grant(request.player(), gift.text("reward"));
    request.set("reward", gift.text("reward"));
}

void signIn(Request& request) {
    const World& world = request.world;
    LoginRecord& login = request.player().login;
    const ConfigRow& gift = request.row("rewardSignIn_config", "rewardId");
    // The day must equal the current streak, not merely lie within it: on the third day in a row
    // only a gift for day 3 passes, and the one for day 2 can no longer be had.
    require(gift.integer("day") == login.continuousCount);
    // `signTime` is in milliseconds while `localDay` takes seconds. Comparing days, not elapsed
    // time, lets a player sign in late one evening and again the next morning.
    require(world.clock().localDay(login.signTime / 1000) != world.today());
    login.signTime = world.now();
    hand(request, gift);
}

void claimLevelGift(Request& request) {
    Player& player = request.player();
    const ConfigRow& gift = request.row("rewardLevels_config", "rewardId");
    // The level is tested first, so a request made too early leaves the counter alone. The first
    // valid claim raises it from 0 to 1 and passes; the next makes it 2 and is refused.
    require(player.level >= gift.integer("level") && ++player.variableLevel[gift.integer("id")] == 1);
    hand(request, gift);
}

void claimLoginGift(Request& request) {
    Player& player = request.player();
    const ConfigRow& gift = request.row("rewardLogins_config", "rewardId");
    require(player.login.loginCount >= gift.integer("day") && ++player.variableLogin[gift.integer("id")] == 1);
    hand(request, gift);
}

}  // namespace

void addRewardsArea(Registry& registry) {
    registry.route(endpoint::updateSignReward, signIn);
    registry.route(endpoint::updateLevelRewardUrl, claimLevelGift);
    registry.route(endpoint::updateLoginRewardUrl, claimLoginGift);
    registry.onVeteran([](World&, Player& player, const Veteran&) {
        // A counter of 1 marks a gift as already claimed, so these are refused from the start.
        player.variableLevel = {{2001, 1}, {2002, 1}};
        player.variableLogin = {{1001, 1}};
    });
}

const AreaEntry entry{addRewardsArea};

}  // namespace vesk::sandbox
