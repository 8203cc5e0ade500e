// Boxes of text or icons that show whole lines: a popup's frame grows with its list within the window, and a list that
// still holds more than it shows says so with an arrow at its foot.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/ScrollView.h"
#include "ui/Screen.h"

namespace vesk {

struct FrameFit {
    float largest = 0;  // the frame's greatest height
    // Besides the title: the nodes that keep to the frame's top edge, and those that grow with the list.
    std::initializer_list<std::string_view> pinnedToTop = {}, growing = {};
};

// Grows or lowers a popup's frame (the shared frame named "frame") by what the list's content needs beyond its view,
// within `fit.largest`, and gives the list its new height. The rest of the popup keeps to the frame's foot.
void fitFrameToList(View& popup, ScrollView& list, float contentLength, const FrameFit& fit);

enum class LineFit {
    RaiseFoot,  // the view ends under its last whole line
    KeepSize,   // the view keeps its size: the content comes down a little, and a band over the foot hides the rest
};

// For a vertical list that is filled and shows its top: its foot keeps to the last line of text that it shows whole,
// and while the content goes on below, an arrow there says so.
void keepLinesWhole(ScrollView& list, LineFit fit = LineFit::RaiseFoot);
// The arrow alone, just under the foot, for a list whose rows are whole already.
void markMoreBelow(ScrollView& list);

}  // namespace vesk
