// A list of gifts, each a row with a title, its rewards and a button that claims it.
#pragma once

#include "ui/RowList.h"

namespace vesk {

// The scale at which four reward cells fit a row beside its button.
constexpr float kRowRewardScale = 0.85f;

enum class ClaimState { Later, Claimable, Claimed };

struct ClaimRow {
    std::string title;
    std::string reward;  // a reward text; more than four entries scroll sideways
    ClaimState state = ClaimState::Claimable;
    std::string note = {};   // small, opposite the title: a date, or the progress made
    bool abbreviate = true;  // "1.5万" from 10000 on
};

// The rows are 276 wide. `describe` is asked each time a row comes into view. A row's button is "lingqu".
void showClaimRows(TableView& table, int count, std::function<ClaimRow(int index)> describe,
                   std::function<void(int index)> claim, RowOptions options = {});

}  // namespace vesk
