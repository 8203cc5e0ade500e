/*
 * Opens a popup that lists the contest's reward bands from the tables, one row each with its name
 * and a strip of rewards.
 */
#include "data/RowOrder.h"
#include "data/Tables.h"
#include "screens/reward/Reward.h"
#include "ui/ClaimList.h"
#include "ui/RewardCells.h"

namespace vesk {

void ContestRewardShow(Node& parent) {
    auto bands = rowsById(tables()["rewardKongfu_config"]);
    // Bands without a reward are dropped first, so the row function can parse the text of each one
    // it gets.
    std::erase_if(bands, [](const ConfigRow* band) { return band->isNull("reward"); });

    playSound(sound::kPopup);
    Popup& popup = parent.add<Popup>("reward/contest_table", kMenuPriority);
    popup.closeOnTapBeside();
    showRows(popup.tableView("list"), "reward/contest_row", std::move(bands), [](View& row, const ConfigRow* band) {
        row.setText("band", band->text("name"));
        showRewardStrip(row.node("rewards"), parseRewards(band->text("reward")),
                        {.abbreviate = true, .scale = kRowRewardScale});
    });
}

}  // namespace vesk
