// The rules of recruiting, and the two popups that show what was drawn.
#pragma once

#include "data/Tid.h"
#include "ui/Screen.h"

namespace vesk::shop {

enum class Draw { Token, Expert, Master, Ten };

constexpr int kRecruitPopupPriority = kMenuPriority - 2;

// In gold, unless the draw is free; 0 for the token draw.
constexpr int priceOf(Draw draw) {
    constexpr int kPrices[]{0, 80, 280, 2680};
    return kPrices[static_cast<int>(draw)];
}

// False, with a toast on `parent`, when the player has too little for a paid draw.
bool checkCanPay(Node& parent, Draw draw);
// True when the hero bag is over its limit. Confirming the dialog then closes `popup` too.
bool checkHeroBagIsFull(Popup& popup);
std::string tokensOwnedText();

// The server puts its best cards first, so a run of them from position `cut` (counted from 1) goes before the others.
std::vector<Tid> dealingOrder(std::vector<Tid> tids, int cut);

// A popup that shows a draw's `roles`, and stays open for those of the next draw.
class DrawResult : public Popup {
public:
    virtual void reload(const std::string& roles) = 0;

protected:
    explicit DrawResult(std::string_view layout) : Popup(layout, kRecruitPopupPriority) {}
};

// Both open empty on `shop`. `drawAgain` repeats the draw, once the hero bag has been checked; it is bound to `owner`.
DrawResult& showRecruitRole(Node& owner, View& shop, Draw draw, Callback drawAgain);
DrawResult& showRecruitRole10(Node& owner, View& shop, Callback drawAgain);

}  // namespace vesk::shop
