// Friends and their gifts, and the one way to write to another player.
#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace vesk {

void FriendSceneInit(Node& parent);

enum class MessageKind { Message, Invitation };

// Does nothing while such a popup is open. Its toasts go to `parent`.
void showMessageSend(Node& parent, std::int64_t playerId, MessageKind kind);

}  // namespace vesk
