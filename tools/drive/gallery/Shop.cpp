/*
 * Lists the pictures of the shop and of the reward popups. Shop entries open the shop and walk
 * through it by taps, with the last wait deciding the moment shown. The popups need no scene of
 * their own and open over the running one.
 */
#include "screens/shop/Shop.h"

#include "drive/Gallery.h"
#include "frame/SceneUtil.h"
#include "screens/reward/Reward.h"
#include "ui/Previews.h"

namespace vesk::gallery {
namespace {

// Opens the shop and taps through; the picture is taken `lastWait` after the last tap.
Entry inShop(std::string name, std::vector<std::string> taps, double lastWait = 2.5) {
    return {"shop_" + name, [=](Driver& driver) {
                switchScene(scene::kShop);
                // The pause comes before each tap, so the shop has time to open and only lastWait
                // follows the last tap. For ten_dealing that makes 2.5 + 2.5 + 1.1 = 6.1 seconds,
                // with the picture 1.1 after "ten".
                for (const std::string& target : taps) {
                    driver.wait(2.5);
                    driver.tap(target);
                }
                driver.wait(lastWait);
            }};
}

// Takes a plain function pointer, so the lambdas passed to it must not capture.
Entry popup(std::string name, void (*open)(Node&)) {
    return {std::move(name), [open](Driver& driver) {
                open(runningScene());
                driver.wait(1);
            }};
}

}  // namespace

Entries Shop() {
    return {
        inShop("recruit", {}),
        inShop("recruit_token", {"zhaojiang1"}),
        inShop("recruit_chooser", {"zhaojiang2"}),
        inShop("recruit_master", {"zhaojiang2", "one"}),
        inShop("ten_dealing", {"zhaojiang2", "ten"}, 1.1),
        inShop("ten_open", {"zhaojiang2", "ten", "yijiankaiqi"}),
        inShop("items", {"daoju"}),
        inShop("item_count", {"daoju", "buyBtn"}),
        inShop("gift_packs", {"libao"}),
        inShop("recharge", {"chongzhi"}),
        inShop("vip", {"chongzhi", "viewVip"}),
        popup("reward_sign_in", [](Node& parent) { showSignReward(parent); }),
        popup("reward_levels", [](Node& parent) { showLevelReward(parent); }),
        popup("reward_login_days", [](Node& parent) { showKaifuReward(parent); }),
        popup("reward_pending", [](Node& parent) { showtempRewards(parent); }),
        popup("reward_contest", ContestRewardShow),
        popup("reward_dig_prizes", showDigReward),
    };
}

}  // namespace vesk::gallery
