/*
 * Lays rewards out as cells, either straight into a holder or inside a scrolling grid or strip.
 * All sizes come from cellRoom, so columns, heights and positions agree for a given look. The
 * lists first get their content length from the number of rewards and then have showRewards fill
 * the content node, which it measures; the order matters, because rows are placed down from that
 * node's top.
 */
#include "ui/RewardCells.h"

#include "engine/ScrollView.h"
#include "ui/Format.h"
#include "ui/Icons.h"

namespace vesk {
namespace {

constexpr float kIconRoom = 50;

Size cellRoom(const RewardLook& look) {
    const Size room = look.showNames ? kRewardCellSize : Size{kIconRoom, kIconRoom};
    return {room.width * look.scale, room.height * look.scale};
}

int columnsIn(float width, const RewardLook& look) {
    constexpr float kRoundingSlack = 0.01f;
    // The slack keeps a column that float division would lose: 150 / 50 may come out as 2.9999 and
    // must still give 3. At least one column is returned, as callers divide by the result.
    return std::max(1, static_cast<int>(width / cellRoom(look).width + kRoundingSlack));
}

float heightOfRows(const std::vector<IdCount>& rewards, float width, const RewardLook& look) {
    const int columns = columnsIn(width, look);
    // Rounds up to whole rows: 7 rewards in 3 columns make (7 + 2) / 3 = 3 rows, and no rewards
    // make 0.
    return cellRoom(look).height * static_cast<float>((std::ssize(rewards) + columns - 1) / columns);
}

// All that holds a control may only be known once it is on show.
void takePriority(Node& control, std::optional<int> priority) {
    // A given priority is taken as it is. Otherwise the control takes the lowest number among
    // itself and the nodes above it, now and again on entering, when nodes may have been added
    // above.
    if (priority) {
        control.setTouchPriority(*priority);
        return;
    }
    const auto inherit = [&control] {
        for (const Node* above = control.parent(); above; above = above->parent()) {
            control.setTouchPriority(std::min(control.touchPriority(), above->touchPriority()));
        }
    };
    inherit();
    control.onEnter(inherit);
}

ScrollView& addList(Node& holder, Axis axis, float length, const RewardLook& look) {
    holder.removeAllChildren();
    ScrollView& list = holder.add<ScrollView>(holder.size(), axis);
    const float viewLength = axis == Axis::Vertical ? holder.size().height : holder.size().width;
    // The content is never shorter than the view, so a few cells start at the top or left edge and
    // the list stays still.
    list.setContentLength(std::max(length, viewLength));
    list.setScrollEnabled(length > viewLength);
    takePriority(list, look.priority);
    return list;
}

}  // namespace

RewardCell::RewardCell(IdCount reward, const RewardLook& look) : View("parts/ui_08_01") {
    setScale(look.scale);
    showIcon(node("iconParent"), reward.id);
    showName(label("nameText"), reward.id);
    show("nameNode", look.showNames);
    show("countNode", reward.count > 1);
    if (reward.count > 1)
        setText("countText", look.abbreviate ? setNumByASCII(reward.count) : std::to_string(reward.count));

    // The parent is kept as a pointer and must outlive the cell; without one, the running scene is
    // looked up at the tap.
    Button& detail = button("checkInfoBtn").onTap([tid = reward.id, parent = look.detailParent] {
        playSound(sound::kButton);
        getObjDetailByTid(tid, parent ? *parent : runningScene());
    });
    takePriority(detail, look.priority);
}

std::vector<IdCount> shownRewards(std::string_view rewardText) {
    constexpr Tid kMountExperience = 99300, kBookExperience = 99400, kFodderMount = 62370, kFodderBook = 62390;
    auto rewards = parseRewards(rewardText);
    // The two experience ids are shown as one fodder object each, and their amount is dropped.
    for (IdCount& reward : rewards) {
        if (reward.id == kMountExperience) reward = {kFodderMount, 1};
        if (reward.id == kBookExperience) reward = {kFodderBook, 1};
    }
    return rewards;
}

float showRewards(Node& holder, const std::vector<IdCount>& rewards, const RewardLook& look) {
    const Size area = holder.size(), room = cellRoom(look);
    const int count = static_cast<int>(rewards.size()), columns = columnsIn(area.width, look);
    holder.removeAllChildren();
    for (int i = 0; i < count; ++i) {
        // The last row may be shorter and is centred by its own count: of 7 rewards in 3 columns,
        // the seventh is alone in row 2, so in a width of 150 with cells of 50 it starts at 50 and
        // has its centre at 75.
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const float left = look.centred ? (area.width - room.width * inRow) / 2 : 0;
        holder.add<RewardCell>(rewards[i], look)
            .setPosition(left + room.width * (i % columns + 0.5f),
                         area.height - room.height * row - kIconRoom / 2 * look.scale);
    }
    return heightOfRows(rewards, area.width, look);
}

ScrollView& showRewardGrid(Node& holder, const std::vector<IdCount>& rewards, const RewardLook& look) {
    ScrollView& grid = addList(holder, Axis::Vertical, heightOfRows(rewards, holder.size().width, look), look);
    showRewards(grid.content(), rewards, look);
    return grid;
}

ScrollView& showRewardStrip(Node& holder, const std::vector<IdCount>& rewards, const RewardLook& look) {
    // The content is at least as wide as all cells together, so showRewards finds enough columns
    // to keep them in one row.
    ScrollView& strip = addList(holder, Axis::Horizontal, cellRoom(look).width * rewards.size(), look);
    showRewards(strip.content(), rewards, look);
    return strip;
}

}  // namespace vesk
