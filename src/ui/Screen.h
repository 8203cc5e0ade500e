// The base classes of everything that the player sees: a layout with behaviour, a full screen, and a popup.
// Including this gives a screen what every screen needs: the client, requests, scene switching, sounds and toasts.
#pragma once

#include "engine/Layout.h"
#include "frame/Client.h"
#include "frame/HttpUtil.h"
#include "frame/SceneUtil.h"
#include "ui/MusicManager.h"
#include "ui/Prompts.h"

namespace vesk {

// A layout whose buttons do something: a tab's page, a row, a cell.
class View : public Layout {
public:
    using Layout::Layout;

    // A tap plays the sound and then runs the action. A later call for the same button replaces the earlier one.
    Button& onTap(std::string_view buttonName, Callback action, std::string_view tapSound = sound::kButton);
};

// A full screen: `void HeroSceneInit(Node& parent) { parent.add<HeroScene>(); }`.
// Its constructor runs while the old scene is still on show; `onEntered` runs when it has taken over.
class Screen : public View {
public:
    explicit Screen(std::string_view layout);
};

// A window-sized layout over a dim backdrop that swallows every touch: `parent.add<SomePopup>(...)`.
// The layout gives its controls a `priority` below the backdrop's; at equal priority they go first too.
class Popup : public View {
public:
    static constexpr std::uint8_t kDim = 123;

    Popup(std::string_view layout, int backdropPriority, std::uint8_t backdropAlpha = kDim);

    // A tap that no control takes plays the backdrop's sound and calls `close`.
    void closeOnTapBeside();
    virtual void close() { removeFromParent(); }
};

// Makes a layer swallow every touch. A tap on it plays the backdrop's sound and, once only, calls `callBack`.
void blackBg(Node& layer, int priority, Callback callBack = {});

}  // namespace vesk
