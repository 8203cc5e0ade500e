// The game's window: it turns mouse, touch, wheel and keyboard events into the engine's, and paces the frames.
#pragma once

#include "platform/SdlRenderer.h"

union SDL_Event;

namespace vesk {

class Director;

// In the display's own units, which are pixels unless the desktop scales its windows.
struct WindowSize {
    int width = 0, height = 0;

    bool operator==(const WindowSize&) const = default;
};

// The part of the first display that a window may take, without the desktop's panels. It starts the video, and
// throws when there is no display.
WindowSize usableDisplaySize();
// As wanted when that fits into `usable`, or else the largest window of the same shape that does.
WindowSize fitToDisplay(WindowSize wanted, WindowSize usable);

class Window final : public Keyboard {
public:
    // Without a size it takes a phone's shape that fits the display; a size larger than the display is fitted into
    // it, and the log says so. Throws when there is no display.
    Window(int width, int height, const std::string& assetFolder);

    SdlRenderer& renderer() { return renderer_; }

    // Hands over the input that has come in. False once the player has closed the window.
    bool pump(Director& director);
    // Does nothing while the window is minimised.
    void draw(Director& director);
    // Sleeps until the next frame is due, and gives the seconds that the last one took.
    double awaitNextFrame();

    void startTextInput(const Rect& boxPixels) override;
    void stopTextInput() override;

private:
    void onWindowEvent(const SDL_Event& event, Director& director);
    void onMouseEvent(const SDL_Event& event, Director& director);
    float pixelsPerWindowUnit() const;

    SDL_Window* window_;  // owned by the renderer
    SdlRenderer renderer_;
    Vec2 pointer_;  // in design points
    std::uint64_t frameStart_;
    bool minimised_ = false;
    bool composing_ = false;
};

}  // namespace vesk
