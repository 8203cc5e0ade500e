// The announcement board: titled texts in a scrolling column, closed by a tap anywhere.
#pragma once

#include "engine/Node.h"

namespace vesk {

struct NoticeEntry {
    std::string title, content;
};

// The board with the server's announcements; nothing when there are none.
void showNotice(Node& parent);
// The same board with a screen's own explanations.
void showNotice(Node& parent, const std::vector<NoticeEntry>& entries);

}  // namespace vesk
