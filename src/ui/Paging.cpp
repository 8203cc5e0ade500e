/*
 * Ties one action to three gestures: a released pull, the wheel at the end, and a tap on the rows.
 * None of them acts on an empty list.
 */
#include "ui/Paging.h"

namespace vesk {

void onPullPastEnd(ScrollView& list, float distance, Callback action) {
    const auto released = [&list, distance, action] {
        if (list.contentLength() > 0 && list.offset() > distance) action();
    };
    list.onRelease(released);
    list.onWheelPastEnd([&list, action] {
        if (list.contentLength() > 0) action();
    });

    Node& beneathRows = list.add().setZ(-1);
    beneathRows.setTouchHandler({
        .priority = list.touchPriority(),
        .swallows = false,
        .began = [&list](const Touch& touch) { return list.content().hits(touch.position); },
        .ended =
            [&list, released](const Touch&) {
                // Drags are left to onRelease, so one touch does not act twice.
                if (!list.wasDragged()) released();
            },
    });
}

}  // namespace vesk
