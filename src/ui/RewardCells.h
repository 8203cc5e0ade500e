// Shows rewards as cells of icon, count and name. A tap on a cell opens the thing's detail popup.
//
//     showRewardStrip(row.node("rewards"), parseRewards(gift.text("reward")), {.abbreviate = true});
#pragma once

#include "data/Cells.h"
#include "ui/Screen.h"

namespace vesk {

// The room that one cell takes among others, at scale 1.
constexpr Size kRewardCellSize{57, 63};

struct RewardLook {
    bool abbreviate = false;  // "1.5万" from 10000 on
    bool showNames = true;    // without them a cell takes 50 x 50
    bool centred = false;     // a row that is not full stands in the middle
    float scale = 1;
    std::optional<int> priority;  // by default that of the list or popup that holds the cells
    Handle<Node> detailParent;    // by default the running scene
};

// The layout "parts/ui_08_01". Its origin is the icon's centre.
class RewardCell : public View {
public:
    explicit RewardCell(IdCount reward, const RewardLook& look = {});
};

// Reads a reward text, and gives the two kinds of treasure experience as the treasures that stand for them.
std::vector<IdCount> shownRewards(std::string_view rewardText);

// Each replaces the content of a holder that has a size.
// Rows from its top, of as many cells as fit its width. Gives their height.
float showRewards(Node& holder, const std::vector<IdCount>& rewards, const RewardLook& look = {});
// The same in a list that scrolls up and down.
ScrollView& showRewardGrid(Node& holder, const std::vector<IdCount>& rewards, const RewardLook& look = {});
// One row that scrolls sideways.
ScrollView& showRewardStrip(Node& holder, const std::vector<IdCount>& rewards, const RewardLook& look = {});

}  // namespace vesk
