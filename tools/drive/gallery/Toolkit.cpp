/*
 * Builds a table of routines that show interface parts by calling their display functions
 * directly, with no taps. Simple parts go through a wrapper that opens them on the running scene,
 * while the icon sheet switches to a scene of its own. Either way the driver waits after the
 * drawing call, giving the result time to appear.
 */
#include "data/Tables.h"
#include "drive/Gallery.h"
#include "ui/CountChooser.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"
#include "ui/NoticeManager.h"
#include "ui/RewardCells.h"

namespace vesk::gallery {
namespace {

// Ten pairs, split by commas and joined by an asterisk. The icon sheet and toolkit_rewards_many
// share them, so an edit changes both.
constexpr std::string_view kManyRewards =
    "98000*50000,99000*200,10006*1,30007*12,45201*1,55201*5,62010*1,72011*2,90033*50,96000*3000";

// The running scene is looked up when the routine is called, not when the table is built, so open
// receives whichever scene is current by then.
Entry over(std::string name, std::function<void(Node& scene)> open) {
    return {std::move(name), [open = std::move(open)](Driver& driver) {
                open(runningScene());
                driver.wait(1);
            }};
}

void showBarsAndIcons(Driver& driver) {
    noticeManager().setNetDate({{"1300", "柳如烟", 10006}});
    switchScene("icons", [](Node& parent) {
        Screen& screen = parent.add<Screen>("parts/screen");
        screen.add<Layout>("parts/header").setText("headerTitle", "图标");
        // Later positions are offsets from this height. In a window 640 high, top is 534 and the
        // rewards box, 126 high, is placed at 408.
        const float top = windowSize().height - 106;
        Node& rewards = screen.add().setSize({300, 126}).setPosition(10, top - 126);
        showRewards(rewards, parseRewards(kManyRewards), {.abbreviate = true, .centred = true});
        // Each step adds 57 before the value is used, so the five icons land at 47, 104, 161, 218
        // and 275.
        float x = -10;
        for (const Tid tid : {45201, 44201, 43201, 62210, 12101}) {
            // A null row only costs the icon its name.
            const ConfigRow* row = tables().findTemplate(tid);
            screen.addChild(getIconByTidLevelRankName(tid, 60, 3, row ? row->text("name") : ""))
                .setPosition(x += 57, top - 158);
        }
        showStars(screen.add().setPosition(160, top - 208), 4, {.places = 6, .anchor = anchor::kCentre});
    });
    driver.wait(9);
}

}  // namespace

Entries Toolkit() {
    return {
        {"toolkit_bars_and_icons", showBarsAndIcons},
        over("toolkit_player", showPlayerInfo),
        over("toolkit_rewards", [](Node& scene) { showRewardPanel(scene, "98000*50000,99000*200,10006*1,90033*50"); }),
        over("toolkit_rewards_many", [](Node& scene) { showRewardPanel(scene, kManyRewards, {}, "奖励预览"); }),
        over("toolkit_first_strike", [](Node& scene) { showPVPFirst(scene, 34028, 29650); }),
        over("toolkit_count",
             [](Node& scene) {
                 // The price is linear in the count: 3 gives 60.
                 showCountChooser(
                     scene, {.title = "体力丹", .icon = 90009, .have = 4, .price = [](auto n) { return n * 20; }});
             }),
    };
}

}  // namespace vesk::gallery
