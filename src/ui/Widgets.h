// The small controls that many screens repeat: tabs, countdowns, red dots and the look of a locked button.
#pragma once

#include "ui/Screen.h"

namespace vesk {

// A row of buttons of which one is chosen. The chosen one is disabled, which is the theme's look for it.
//
//     TabStrip tabs_{*this, {"biaoshi", "wuhun"}, [this](int tab) { showTab(tab); }};
class TabStrip {
public:
    // No tab is chosen at first. A tap plays the button sound and selects.
    TabStrip(View& view, std::vector<std::string> buttonNames, std::function<void(int tab)> onSelected);
    TabStrip(const TabStrip&) = delete;
    TabStrip& operator=(const TabStrip&) = delete;

    void select(int tab);  // marks it and reports it
    void mark(int tab);    // only marks it
    int selected() const { return selected_; }

    // Asked at a tap, for tabs that can be locked: false leaves the old tab chosen.
    std::function<bool(int tab)> allows;

private:
    View& view_;
    std::vector<std::string> buttonNames_;
    std::function<void(int)> onSelected_;
    int selected_ = -1;
};

struct Countdown {
    std::int64_t until = 0;  // on the server's clock, in seconds
    std::string prefix, suffix;
    Callback ended;  // once, and never inside `showCountdown`
};

// Keeps "00:04:59" in the label until the time is up. It replaces the label's earlier countdown.
void showCountdown(Label& label, Countdown countdown);
void stopCountdown(Label& label);

// Puts the red dot on a node's top-right corner, or takes it off.
void setRedDot(Node& node, bool shown = true);

// Darkens a button's pictures, or lights them again. It can still be pressed.
void setbtnBlack(Button& button, bool dark = true);

// Grows the labels below a node that was scaled down, and the holders whose names begin with "plate" as a whole,
// back to a readable size on screen: 10 points, or their own size if that is smaller.
void keepLegible(Node& shrunk);

}  // namespace vesk
