// The game's one typeface: measures characters and rasterises lines. It needs no window.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace vesk {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

class Typeface {
public:
    explicit Typeface(std::string path);  // the file is opened when first needed; a bad one throws then
    ~Typeface();

    // Opens the file now, so that one that cannot be read stops the start rather than blanking every label.
    void open();

    float advance(char32_t character);  // as a share of the font size
    // White on clear; null for a line without width.
    Surface render(std::string_view line, int pixelSize, int outline);

private:
    struct Font;

    Font& font(int pixelSize, int outline);

    std::string path_;
    // One handle for each size and outline: changing either on a shared handle would empty its glyph cache.
    std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace vesk
