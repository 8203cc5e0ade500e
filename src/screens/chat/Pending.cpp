#include "screens/chat/Chat.h"

namespace vesk {

void showChat(Node&) {}

}  // namespace vesk
