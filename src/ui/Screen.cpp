/*
 * Gives layouts their shared behaviour: buttons that sound before they act, the bars that a
 * screen's layout has nodes for, and backdrops that swallow touches and may react to a tap.
 */
#include "ui/Screen.h"

#include "ui/Bars.h"

namespace vesk {
namespace {

constexpr int kBackdropZ = -1000;

// The limit is about 5.9 units from the start: a travel of (3, 5) gives 34 and is a tap, (6, 0)
// gives 36 and is not.
bool isTap(const Touch& touch) {
    constexpr float kSquaredTapTravel = 35;
    return touch.travel().squaredLength() < kSquaredTapTravel;
}

}  // namespace

Button& View::onTap(std::string_view buttonName, Callback action, std::string_view tapSound) {
    return button(buttonName).onTap([action = std::move(action), tapSound = std::string(tapSound)] {
        playSound(tapSound);
        if (action) action();
    });
}

Screen::Screen(std::string_view layout) : View(layout) {
    if (find("topBar")) TopInit(*this);
    if (find("bottomBar")) BottomInit(*this);
    if (Node* host = find("notice")) global().NoticeNode = host;
}

Popup::Popup(std::string_view layout, int backdropPriority, std::uint8_t backdropAlpha) : View(layout) {
    add<ColorLayer>(Color{0, 0, 0, backdropAlpha}).setZ(kBackdropZ);
    setTouchHandler({.priority = backdropPriority});
}

// Replaces the constructor's handler, which only swallows, at the same priority.
void Popup::closeOnTapBeside() {
    setTouchHandler({.priority = touchPriority(), .ended = [this](const Touch& touch) {
                         if (!isTap(touch)) return;
                         playSound(sound::kBackdrop);
                         close();
                     }});
}

void blackBg(Node& layer, int priority, Callback callBack) {
    layer.setTouchHandler({.priority = priority, .ended = [&layer, callBack = std::move(callBack)](const Touch& touch) {
                               if (!isTap(touch)) return;
                               playSound(sound::kBackdrop);
                               if (!callBack) return;
                               // Removed before the call, so that `callBack` runs once; from then
                               // on the layer lets touches through. Without a `callBack` it goes
                               // on swallowing them.
                               layer.removeTouchHandler();
                               callBack();
                           }});
}

}  // namespace vesk
