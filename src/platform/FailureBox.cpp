#include "platform/FailureBox.h"

#include <SDL.h>

#include <string_view>

namespace vesk {

bool showFailureBox(const std::string& line) {
    // These drivers are asked for by runs that want no window; SDL would still find the display by itself.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const std::string_view asked = driver ? driver : "";
    if (asked == "offscreen" || asked == "dummy") return false;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "vesk", line.c_str(), nullptr) == 0;
}

}  // namespace vesk
