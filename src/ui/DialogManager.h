// Story dialogues: two characters over the running screen, one line a tap.
#pragma once

#include <vector>

#include "ui/PopupOwner.h"

namespace vesk {

// A screen that a story dialogue may cover names, in world points, what it had better leave in view: the texts first,
// then the pictures. The dialogue then stands where it covers no text and the least of the pictures.
class TalkBackdrop {
public:
    struct InView {
        std::vector<Rect> texts, pictures;
    };

    virtual ~TalkBackdrop() = default;
    virtual InView inView() const = 0;
};

// Plays a talk of `dialogs_config`, then calls `done`; at once when the talk was seen before or has no lines. Talks 1
// to 25 play every time. A talk asked for while another plays takes its place, and the other's `done` is dropped.
// Over a `TalkBackdrop` it finds its place once, as it opens.
void showDialog(PopupOwner owner, std::int64_t talkId, Callback done = {});

}  // namespace vesk
