// The row of an item stack, in the bag and on the sell screen.
#pragma once

#include "ui/Icons.h"
#include "ui/Screen.h"

namespace vesk::bag {

inline void showItemRow(View& row, const Collectible& item, std::int64_t count) {
    showIcon(row.node("icon"), item.getTid());
    row.label("itemName").setText(item.getName()).setColor(item.getNameColor());
    row.setText("desc", item.getDesc());
    row.setText("count", fmt::format("数量:{}", count));
}

}  // namespace vesk::bag
