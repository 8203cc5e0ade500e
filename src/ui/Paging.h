// Lists that fetch their next page when they are pulled up past their last row.
#pragma once

#include "engine/ScrollView.h"

namespace vesk {

// Calls `action` when a touch ends while the last row is more than `distance` above the list's bottom edge. A short
// list rests that high, so there a tap on a row is enough, unless one of the row's buttons takes it. A notch of the
// wheel turned down while the list rests at its end calls it too.
void onPullPastEnd(ScrollView& list, float distance, Callback action);

// Where a list stands, counted from its top, so that rows added below do not move it. An over-pull counts too.
inline float placeIn(const ScrollView& list) {
    return list.offset() - list.startOffset();
}
inline void returnTo(ScrollView& list, float place) {
    list.setOffset(list.startOffset() + place);
}

}  // namespace vesk
