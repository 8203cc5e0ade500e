// What the detail popups of equipment and treasures share: the card of `parts/object_detail` and its row of buttons.
#pragma once

#include "ui/Screen.h"

namespace vesk {

class Collectible;

// Every detail popup, the hero's too, stands on top, over a backdrop of this touch priority and dimness.
inline constexpr int kDetailPopupZ = 99999;
inline constexpr int kDetailBackdropPriority = -300;
inline constexpr std::uint8_t kDetailBackdropAlpha = 200;

class DetailPopup : public Popup {
protected:
    // Covers `host`, which takes no touch until the popup has opened.
    DetailPopup(Node& host, std::string_view layout, const Collectible& object);

    virtual void opened() {}

    // Shows the button. A tap runs the action and closes the popup.
    void offer(std::string_view buttonName, Callback action);
    void toast(const std::string& text);
};

}  // namespace vesk
