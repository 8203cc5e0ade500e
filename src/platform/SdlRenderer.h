// Draws with SDL, into a window or off screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/Backend.h"
#include "platform/Typeface.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace vesk {

class SdlRenderer final : public Renderer {
public:
    // Draws into a window, which it then owns.
    SdlRenderer(SDL_Window* window, const std::string& assetFolder);
    // Draws off screen and needs no display. Nothing is set up until the first call that draws.
    SdlRenderer(Size pixels, const std::string& assetFolder);

    // Throws when the game's typeface cannot be opened. It needs no display, so it can come before the window.
    static void checkTypeface(const std::string& assetFolder);

    Size outputSize() const override;
    float advance(char32_t character) override { return typeface_.advance(character); }
    std::shared_ptr<Texture> loadTexture(const std::string& path) override;
    std::shared_ptr<Texture> renderText(std::string_view line, int pixelSize, int outline) override;
    void beginFrame() override;
    bool beginKeptFrame(bool overLast) override;
    void setClip(const Rect& pixels) override;
    void drawQuads(const Texture* texture, std::span<const Vertex> vertices, Blend blend) override;
    void present() override;
    void presentChanged(std::span<const Rect> boxes) override;
    void saveImage(const std::string& path, const Rect& pixels, float scale) override;

    struct Counts {
        long frames = 0, batches = 0, linesRasterised = 0;
        long long pixelsShown = 0;  // of the boxes that frames drew again, or of the whole output for a whole frame
    };
    const Counts& counts() const { return counts_; }

    SDL_Renderer* handle();
    // After the graphics driver has lost what textures that are drawn into held.
    void forgetKeptFrame() { keptIsWhole_ = false; }
    // Whether frames are kept in the window's own back buffer, which is then never swapped but copied out in part.
    bool keepsFramesInPlace() const { return copyOut_ != nullptr; }

    // How a texture holds its transparency.
    enum class Alpha { None, Straight, Premultiplied };

private:
    void attach(SDL_Window* window, bool waitsForDisplay);
    void copyOut(const Rect& pixels);
    void showWhole();
    std::shared_ptr<Texture> upload(SDL_Surface& surface, Alpha alpha);

    Typeface typeface_;
    Size offScreenSize_;
    std::shared_ptr<SDL_Renderer> renderer_;  // each texture holds it too, so they may go in any order
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> kept_{nullptr, nullptr};
    bool keptIsWhole_ = false;  // it holds the last frame drawn
    bool drawingKept_ = false;  // this frame goes into it
    bool openGl_ = false;
    // Copies a box of the back buffer to the window, given from the bottom-left corner; null when frames are kept in
    // a texture instead.
    void (*copyOut_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    bool clippedAway_ = false;
    std::vector<int> indices_;
    std::vector<Color> colors_;
    Counts counts_;
    std::uint64_t texturesMade_ = 0;
};

}  // namespace vesk
