#include "platform/FailureBox.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "base/Text.h"

namespace vesk {
namespace {

// The box's own font is about 7 pixels a Latin letter and 17 a Chinese character; these leave room for wide letters.
constexpr int kColumnPixels = 9;
constexpr int kFramePixels = 60;  // the box's margins and the frame that the desktop draws around it
constexpr int kFewestColumns = 20, kMostColumns = 100;
constexpr int kUnknownDisplayPixels = 640;

// The blocks of characters that take two columns: the Chinese, Japanese and Korean ones and the full-width forms.
bool isWide(char32_t character) {
    constexpr std::array<std::pair<char32_t, char32_t>, 9> kWide{{{0x1100, 0x115F},
                                                                  {0x2E80, 0x303E},
                                                                  {0x3041, 0xA4CF},
                                                                  {0xAC00, 0xD7A3},
                                                                  {0xF900, 0xFAFF},
                                                                  {0xFE30, 0xFE4F},
                                                                  {0xFF00, 0xFF60},
                                                                  {0xFFE0, 0xFFE6},
                                                                  {0x20000, 0x3FFFD}}};
    return std::ranges::any_of(
        kWide, [character](const auto& block) { return character >= block.first && character <= block.second; });
}

int columnsOf(std::u32string_view text) {
    int columns = 0;
    for (const char32_t character : text) columns += isWide(character) ? 2 : 1;
    return columns;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return before == U' ' || before == U'/' || before == U'-' || isWide(before) || isWide(after);
}

void trimBlanks(std::u32string& line) {
    line.erase(0, line.find_first_not_of(U' '));
    line.erase(line.find_last_not_of(U' ') + 1);
}

// One line of the text, which holds no line break.
void wrapLine(std::u32string_view text, int columns, std::u32string& wrapped) {
    std::u32string line;
    for (const char32_t character : text) {
        line += character;
        // A blank may stand beyond the edge: the break after it drops it.
        while (character != U' ' && columnsOf(line) > columns) {
            std::size_t cut = line.size() - 1;  // before the newest character, where nothing better comes
            for (std::size_t at = line.size() - 1; at > 0; --at) {
                if (mayBreakBetween(line[at - 1], line[at])) {
                    cut = at;
                    break;
                }
            }
            std::u32string head = line.substr(0, cut);
            trimBlanks(head);
            if (!head.empty()) wrapped += head + U'\n';
            line.erase(0, cut);
            line.erase(0, line.find_first_not_of(U' '));
        }
    }
    line.erase(line.find_last_not_of(U' ') + 1);  // blanks at the end draw nothing and would only widen the box
    wrapped += line;
}

int displayPixels() {
    // Before the window there is no video yet; it is started for the question and ended again.
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_Rect usable{};
    const bool known = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return known && usable.w > 0 ? usable.w : kUnknownDisplayPixels;
}

}  // namespace

int boxColumns(int displayPixels) {
    return std::clamp((displayPixels - kFramePixels) / kColumnPixels, kFewestColumns, kMostColumns);
}

std::string wrapForBox(std::string_view text, int columns) {
    columns = std::max(columns, 2);  // room for one Chinese character
    const std::u32string characters = decodeUtf8(text);
    std::u32string wrapped;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = characters.find(U'\n', start);
        wrapLine(std::u32string_view(characters).substr(start, end - start), columns, wrapped);
        if (end == std::u32string::npos) break;
        wrapped += U'\n';
        start = end + 1;
    }
    return encodeUtf8(wrapped);
}

bool showFailureBox(const std::string& line) {
    // These drivers are asked for by runs that want no window; SDL would still find the display by itself.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const std::string_view asked = driver ? driver : "";
    if (asked == "offscreen" || asked == "dummy") return false;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    const std::string text = wrapForBox(line, boxColumns(displayPixels()));
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "vesk", text.c_str(), nullptr) == 0;
}

}  // namespace vesk
