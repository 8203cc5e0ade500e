#include "screens/friends/Friends.h"

namespace vesk {

void FriendSceneInit(Node&) {}

}  // namespace vesk
