#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "base/Error.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/TouchDispatcher.h"

namespace vesk {
namespace {

constexpr int kPhoneWidth = 640, kPhoneHeight = 1136;
constexpr int kSmallestWidth = 160, kSmallestHeight = 214;

// A little under a sixtieth, so that on a 60 Hz display the wait for the display sets the pace and not this.
constexpr double kShortestFrame = 1.0 / 62;
constexpr double kMinimisedFrame = 0.1;
// After a stall, animations resume rather than jump to their ends.
constexpr double kLongestFrame = 0.25;

bool drawsOffScreen() {
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "";
    return driver == "offscreen" || driver == "dummy";
}

void startVideo() {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger acts as the mouse
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no display to open a window on");

    // Left to itself SDL falls back to a driver that shows nothing.
    if (drawsOffScreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw Error("there is no display to open a window on");
    }
    SDL_GL_LoadLibrary(nullptr);  // for good: graphics drivers leak when they are unloaded with the window
}

// Asked for with a size that the display cannot hold, the window would show a corner of the screen and hide its
// buttons, and the CPU would fill pixels that nobody sees.
WindowSize windowSizeFor(int width, int height) {
    const WindowSize usable = usableDisplaySize();
    if (width <= 0 || height <= 0) {
        height = std::min(kPhoneHeight, usable.height * 9 / 10);
        width = height * kPhoneWidth / kPhoneHeight;
    }
    // Off screen the display is made up, and a test or a benchmark draws at the size that it asked for.
    const WindowSize wanted{width, height}, fitted = drawsOffScreen() ? wanted : fitToDisplay(wanted, usable);
    if (fitted != wanted) {
        log::info("a window of {}x{} does not fit the display's {}x{}: it opens at {}x{}", wanted.width, wanted.height,
                  usable.width, usable.height, fitted.width, fitted.height);
    }
    return fitted;
}

SDL_Window* openWindow(int width, int height) {
    const WindowSize size = windowSizeFor(width, height);
    SDL_Window* window = SDL_CreateWindow("vesk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw Error("cannot open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

std::optional<Key> editingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

// Copies and frees a text that SDL has handed over.
std::string takeText(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

void pressKey(const SDL_Keysym& key, EditBox& box) {
    const bool pastes = (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
    if (pastes) box.insert(takeText(SDL_GetClipboardText()));
    if (const auto editing = editingKey(key.sym)) box.press(*editing);
}

}  // namespace

WindowSize usableDisplaySize() {
    startVideo();
    SDL_Rect usable{0, 0, kPhoneWidth, kPhoneHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    return {usable.w, usable.h};
}

WindowSize fitToDisplay(WindowSize wanted, WindowSize usable) {
    if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
    // The smaller of the two shares, in whole numbers so that a side that fits exactly is kept exactly.
    const bool widthLimits =
        static_cast<long long>(usable.width) * wanted.height <= static_cast<long long>(usable.height) * wanted.width;
    if (widthLimits) {
        return {usable.width,
                std::max(1, static_cast<int>(static_cast<long long>(wanted.height) * usable.width / wanted.width))};
    }
    return {std::max(1, static_cast<int>(static_cast<long long>(wanted.width) * usable.height / wanted.height)),
            usable.height};
}

Window::Window(int width, int height, const std::string& assetFolder)
    : window_(openWindow(width, height)), renderer_(window_, assetFolder), frameStart_(SDL_GetPerformanceCounter()) {
    SDL_StopTextInput();
}

float Window::pixelsPerWindowUnit() const {
    int width = 1;
    SDL_GetWindowSize(window_, &width, nullptr);
    return renderer_.outputSize().width / static_cast<float>(std::max(width, 1));
}

bool Window::pump(Director& director) {
    const auto edit = [&director](const auto& change) {
        if (EditBox* box = director.focusedEditBox()) director.guard([&] { change(*box); });
    };
    const auto compose = [&](const std::string& unfinished) {
        composing_ = !unfinished.empty();
        edit([&](EditBox& box) { box.compose(unfinished); });
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: onWindowEvent(event, director); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: renderer_.forgetKeptFrame(); break;
            case SDL_TEXTEDITING: compose(event.edit.text); break;
            case SDL_TEXTEDITING_EXT: compose(takeText(event.editExt.text)); break;
            case SDL_TEXTINPUT:
                compose("");
                edit([&](EditBox& box) { box.insert(event.text.text); });
                break;
            case SDL_KEYDOWN:  // while the IME composes, the keys are its own
                if (!composing_) edit([&](EditBox& box) { pressKey(event.key.keysym, box); });
                break;
            default: onMouseEvent(event, director);
        }
    }
    return true;
}

void Window::onWindowEvent(const SDL_Event& event, Director& director) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: director.touches().cancel(); break;
        case SDL_WINDOWEVENT_EXPOSED: director.forgetDrawnFrame(); break;  // frames that change nothing are not shown
        default: break;
    }
}

void Window::onMouseEvent(const SDL_Event& event, Director& director) {
    const auto pointAt = [&](int x, int y) {
        const Vec2 inWindow{static_cast<float>(x), static_cast<float>(y)};
        return pointer_ = director.pointAtPixel(inWindow * pixelsPerWindowUnit());
    };
    TouchDispatcher& touches = director.touches();
    if (event.type == SDL_MOUSEMOTION) {
        pointAt(event.motion.x, event.motion.y);
        if (event.motion.state & SDL_BUTTON_LMASK) touches.move(pointer_);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        touches.down(pointAt(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        touches.up(pointAt(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        touches.wheel(pointer_, event.wheel.preciseY - event.wheel.preciseX);
    }
}

void Window::draw(Director& director) {
    if (!minimised_) director.guard([&director] { director.draw(); });
}

double Window::awaitNextFrame() {
    const auto elapsed = [this] {
        return static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    };
    const double rest = (minimised_ ? kMinimisedFrame : kShortestFrame) - elapsed();
    std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    const double seconds = elapsed();
    frameStart_ = SDL_GetPerformanceCounter();
    return std::min(seconds, kLongestFrame);
}

void Window::startTextInput(const Rect& boxPixels) {
    const auto inWindow = [density = pixelsPerWindowUnit()](float pixels) {
        return static_cast<int>(pixels / density);
    };
    const SDL_Rect box{inWindow(boxPixels.x), inWindow(boxPixels.y), inWindow(boxPixels.width),
                       inWindow(boxPixels.height)};
    SDL_SetTextInputRect(&box);  // the IME puts its candidates beside it
    SDL_StartTextInput();
}

void Window::stopTextInput() {
    composing_ = false;
    SDL_StopTextInput();
}

}  // namespace vesk
