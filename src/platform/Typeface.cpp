#include "platform/Typeface.h"

#include <SDL_ttf.h>

#include <span>

#include "base/Error.h"
#include "base/Text.h"

namespace vesk {
namespace {

constexpr int kMeasuringSize = 1000;  // so large that rounding to whole pixels does not show
constexpr std::size_t kMostOpenFonts = 96;

// The face's strokes are thinner than a pixel at small sizes, and would come out grey. This lifts partial coverage.
void strengthen(SDL_Surface& line) {
    constexpr Uint32 kOpaque = 255, kAlphaShift = 24, kColorMask = 0xFFFFFF;
    constexpr Uint32 kLiftPercent = 70;
    for (int y = 0; y < line.h; ++y) {
        for (Uint32& pixel : std::span(static_cast<Uint32*>(line.pixels) + y * line.pitch / sizeof(Uint32), line.w)) {
            const Uint32 alpha = pixel >> kAlphaShift;
            const Uint32 lift = alpha * (kOpaque - alpha) * kLiftPercent / (kOpaque * 100);
            pixel = (alpha + lift) << kAlphaShift | (pixel & kColorMask);
        }
    }
}

}  // namespace

struct Typeface::Font {
    TTF_Font* handle;

    explicit Font(TTF_Font* opened) : handle(opened) {}
    ~Font() { TTF_CloseFont(handle); }
};

Typeface::Typeface(std::string path) : path_(std::move(path)) {
    if (TTF_Init() != 0) throw Error("cannot set text: {}", TTF_GetError());
}

Typeface::~Typeface() {
    fonts_.clear();
    TTF_Quit();
}

Typeface::Font& Typeface::font(int pixelSize, int outline) {
    if (const auto open = fonts_.find({pixelSize, outline}); open != fonts_.end()) return *open->second;
    if (fonts_.size() >= kMostOpenFonts) fonts_.clear();

    TTF_Font* handle = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!handle) throw Error("cannot open the typeface {}: {}", path_, TTF_GetError());
    // Without hinting and kerning a line is as wide as the sum of its advances, which is what layout counts on.
    TTF_SetFontHinting(handle, TTF_HINTING_NONE);
    TTF_SetFontKerning(handle, 0);
    TTF_SetFontOutline(handle, outline);
    return *(fonts_[{pixelSize, outline}] = std::make_unique<Font>(handle));
}

void Typeface::open() {
    font(kMeasuringSize, 0);
}

float Typeface::advance(char32_t character) {
    int pixels = kMeasuringSize;
    TTF_GlyphMetrics32(font(kMeasuringSize, 0).handle, character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return static_cast<float>(pixels) / kMeasuringSize;
}

Surface Typeface::render(std::string_view line, int pixelSize, int outline) {
    constexpr SDL_Color kWhiteInk{255, 255, 255, 255};
    Surface image(TTF_RenderUTF8_Blended(font(pixelSize, outline).handle, validUtf8(line).c_str(), kWhiteInk),
                  SDL_FreeSurface);
    if (image) strengthen(*image);
    return image;
}

}  // namespace vesk
