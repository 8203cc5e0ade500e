/*
 * Builds each row of a gift list from what `describe` returns at that moment, so a changed state
 * shows once the row is filled again.
 */
#include "ui/ClaimList.h"

#include "ui/RewardCells.h"

namespace vesk {

void showClaimRows(TableView& table, int count, std::function<ClaimRow(int)> describe, std::function<void(int)> claim,
                   RowOptions options) {
    const auto fill = [describe = std::move(describe), claim = std::move(claim)](View& row, int index) {
        const ClaimRow gift = describe(index);
        const bool claimable = gift.state == ClaimState::Claimable, claimed = gift.state == ClaimState::Claimed;
        row.sprite("ground").setPicture(claimable ? "theme/row_on" : "theme/row");
        row.setText("rowTitle", gift.title);
        row.setText("rowNote", gift.note);
        showRewardStrip(row.node("rewards"), parseRewards(gift.reward),
                        {.abbreviate = gift.abbreviate, .scale = kRowRewardScale});
        row.show("claimedMark", claimed);
        // A gift for later keeps its button, disabled, while a claimed one loses it and shows the
        // mark instead.
        row.onTap("lingqu", [claim, index] { claim(index); }).setEnabled(claimable).setVisible(!claimed);
    };
    showRows(table, "parts/ui_tc_kaifulibao_01", count, fill, std::move(options));
}

}  // namespace vesk
