// What nodes draw on: turns quads in design points into batches of pixels for the renderer.
#pragma once

#include <cmath>
#include <vector>

#include "engine/Backend.h"

namespace vesk {

// Where the design lies in the output: scaled to fit, centred, and letterboxed.
struct Viewport {
    Viewport(Size design, Size output);

    Vec2 toPixel(Vec2 point) const { return {pixels.x + point.x * density, pixels.top() - point.y * density}; }
    Vec2 toPoint(Vec2 pixel) const { return {(pixel.x - pixels.x) / density, (pixels.top() - pixel.y) / density}; }
    Rect toPixels(const Rect& box) const;

    float density;  // pixels a point
    Rect pixels;    // (x, y) is the top-left corner
};

class Canvas {
public:
    // The whole of a texture; as in every `uv` box, (x, y) is the top-left corner.
    static constexpr Rect kWhole{0, 0, 1, 1};

    Canvas(Renderer& renderer, Size design);

    void quad(const Texture* texture, const Transform& toWorld, const Rect& box, const Rect& uv, Color color,
              Blend blend = Blend::Normal);
    void pushClip(const Rect& worldBox);
    void popClip();
    void flush();

    const Viewport& viewport() const { return viewport_; }
    bool canShow(const Rect& worldBox) const { return !clips_.back().intersection(worldBox).empty(); }

private:
    Renderer& renderer_;
    Viewport viewport_;
    std::vector<Rect> clips_;
    std::vector<Vertex> batch_;
    const Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Normal;
};

inline Color faded(Color color, float opacity) {
    color.a = static_cast<std::uint8_t>(std::lround(color.a * opacity));
    return color;
}

}  // namespace vesk
