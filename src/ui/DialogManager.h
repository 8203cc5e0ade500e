// Story dialogues: two characters over the running screen, one line a tap.
#pragma once

#include "ui/PopupOwner.h"

namespace vesk {

// Plays a talk of `dialogs_config`, then calls `done`; at once when the talk was seen before or has no lines. Talks 1
// to 25 play every time. A talk asked for while another plays takes its place, and the other's `done` is dropped.
void showDialog(PopupOwner owner, std::int64_t talkId, Callback done = {});

}  // namespace vesk
