// The popup that asks how many to use or to buy. A tap beside its buttons closes it.
#pragma once

#include "ui/Screen.h"

namespace vesk {

struct CountChoice {
    std::string title;
    Tid icon = 0;  // the thing that is counted, if it has a template
    std::string prompt = "请选择购买数量";
    std::string haveCaption = "当前拥有";
    std::int64_t have = 0;
    std::int64_t limit = 1;                                 // the count runs from 1 to this
    std::function<std::int64_t(std::int64_t count)> price;  // in gold; without it no price is shown
    // The popup stays open until it is closed, so that a refusal or a failed request leaves the count as it was.
    std::function<void(Popup& chooser, std::int64_t count)> confirmed;
    int priority = kMenuPriority - 1;
};

// `confirmed` is bound to the owner.
Popup& showCountChooser(PopupOwner owner, CountChoice choice);

}  // namespace vesk
