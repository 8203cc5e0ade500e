// What the home screen needs: the full data load, notices, pending and online rewards, stargazing and sharing.
#include <algorithm>

#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

constexpr int kFirstOnlineReward = 4001;
constexpr std::string_view kShareReward = "99000*20,98000*5000";

void loadEverything(Request& request) {
    request.reply.data = wire::fullState(request.player());
    // Friends and mails come page by page, through their own requests; no screen shows favours.
    for (const char* list : {"friends", "gifted", "mails", "favours"}) request.set(list, Json::array());
    request.set("count", 0);
    for (const Handler& hook : Registry::all().hooks().fullLoad) hook(request);
}

void listNotices(Request& request) {
    const auto notice = [](const char* title, const char* content) {
        return Json::object({{"title", title}, {"content", content}});
    };
    request.replyOnly(Json::array({
        notice("镖局开张", "各位镖头，镖旗已经挂起，车马也已备齐。招募镖师、闯荡副本、登台比武，江湖路远，就此启程！"),
        notice("每日事务",
               "每天12点至14点、18点至20点可到活动中喝雷泉，恢复体力。\n擂台排名奖励于每晚22点发放，别忘了回来领取。"),
        notice("本机试玩", "这里是运行在本机的试玩服务器，进度只保存在这台电脑上。充值仅为演示，不会产生任何费用。"),
    }));
}

void claimPendingReward(Request& request) {
    Player& player = request.player();
    // One that is gone was claimed by a tap whose reply got lost: the list that remains is the answer.
    const auto pending = std::ranges::find(player.pendingRewards, request.integer("tempId"), &PendingReward::id);
    if (pending != player.pendingRewards.end()) {
        grant(player, pending->reward);
        player.pendingRewards.erase(pending);
    }
    request.resend("tempRewards");
}

void claimAllPendingRewards(Request& request) {
    Player& player = request.player();
    for (const PendingReward& pending : player.pendingRewards) grant(player, pending.reward);
    player.pendingRewards.clear();
    request.resend("tempRewards");
}

void claimOnlineReward(Request& request) {
    World& world = request.world;
    LoginRecord& login = request.player().login;
    const ConfigRow* row = world.table("rewardOnlineTime_config").find(kFirstOnlineReward + login.onlineCount);
    if (row && world.now() >= login.onlineTime + row->integer("oltime")) {
        grant(request.player(), row->text("reward"));
        ++login.onlineCount;
        login.onlineTime = world.clock().nowSeconds() * 1000;  // the client counts in whole seconds
    }
    request.resend("loginInfo");
}

// The board offers no action, so it needs no state: it follows from the player and the day.
void showStars(Request& request) {
    constexpr std::size_t kSignsHeld = 5;
    constexpr std::size_t kSignsWanted = 4;
    Random random(static_cast<std::uint64_t>(request.player().id * 100'000 + request.world.today()));
    std::array signs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    random.shuffle(signs);
    const std::vector<int> held(signs.begin(), signs.begin() + kSignsHeld);

    random.shuffle(signs);
    Json wanted = Json::array();
    int score = 0;
    for (std::size_t i = 0; i < kSignsWanted; ++i) {
        const auto satisfied = std::ranges::count(held, signs[i]);
        wanted.push(Json::object({{"type", signs[i]}, {"satisfied", satisfied}}));
        score += static_cast<int>(satisfied);
    }
    request.set("haveItems", Json::arrayOf(held)).set("needItems", wanted).set("score", score);
    request.set("refreshCount", 0).set("used", 0).set("completed", 0);
}

void claimShareReward(Request& request) {
    Json& claimedToday = request.player().dailySlots["share"];
    if (!claimedToday.flag()) grant(request.player(), kShareReward);
    claimedToday = true;
}

}  // namespace

void addHomeArea(Registry& registry) {
    registry.route(endpoint::getDataUrl, loadEverything);
    registry.openRoute(endpoint::notice, listNotices);
    registry.route(endpoint::connectStep, [](Request&) {});
    registry.route(endpoint::queryTempRewards, [](Request& request) { request.resend("tempRewards"); });
    registry.route(endpoint::updateATempReward, claimPendingReward);
    registry.route(endpoint::updateAllTempRewards, claimAllPendingRewards);
    registry.route(endpoint::updateOnlineReward, claimOnlineReward);
    registry.route(endpoint::updateConstellation, showStars);
    registry.route(endpoint::shareReward, claimShareReward);
}

const AreaEntry entry{addHomeArea};

}  // namespace vesk::sandbox
