// The home screen, the settings, stargazing and the announcement board.
#pragma once

#include "engine/Node.h"
#include "net/ReplyEnvelope.h"

namespace vesk {

void mainMenuSceneInit(Node& parent);
void SettingSceneInit(Node& parent);
void constellationSceneInit(Node& parent);

// Keeps the server's board of signs and switches to it.
void openStargazing(const ReplyEnvelope& board);

struct NoticeEntry {
    std::string title, content;
};

// The board with the server's announcements; nothing when there are none.
void showNotice(Node& parent);
// The same board with a screen's own explanations.
void showNotice(Node& parent, const std::vector<NoticeEntry>& entries);

}  // namespace vesk
