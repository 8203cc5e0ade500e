// Friendships, requests, messages and energy gifts.
#include "sandbox/Areas.h"

namespace vesk::sandbox {

void addFriendsArea(Registry&) {}

}  // namespace vesk::sandbox
