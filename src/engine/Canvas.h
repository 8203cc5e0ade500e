// What nodes draw on: turns quads in design points into a list of quads in pixels, which a `FramePainter` draws.
#pragma once

#include <array>
#include <cmath>
#include <span>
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

// The upright box round these vertices, in their own units.
Rect boundsOf(std::span<const Vertex> corners);

// One quad as it is to be drawn, in pixels, with the clip that it is drawn in.
struct DrawnQuad {
    const Texture* texture;
    std::uint64_t serial;
    Blend blend;
    Rect clip;  // whole pixels, never empty
    std::array<Vertex, 4> corners;

    bool operator==(const DrawnQuad& other) const;
    Rect bounds() const;  // of its pixels that can change, in whole pixels
};

class Canvas {
public:
    // The whole of a texture; as in every `uv` box, (x, y) is the top-left corner.
    static constexpr Rect kWhole{0, 0, 1, 1};

    // The quads go into `quads`, which should be empty.
    Canvas(Size design, Size output, std::vector<DrawnQuad>& quads);

    void quad(const Texture* texture, const Transform& toWorld, const Rect& box, const Rect& uv, Color color,
              Blend blend = Blend::Normal);
    void pushClip(const Rect& worldBox);
    void popClip();

    const Viewport& viewport() const { return viewport_; }
    bool canShow(const Rect& worldBox) const { return !clips_.back().intersection(worldBox).empty(); }

private:
    Viewport viewport_;
    std::vector<Rect> clips_;  // design points
    Rect pixelClip_;
    std::vector<DrawnQuad>& quads_;
};

inline Color faded(Color color, float opacity) {
    color.a = static_cast<std::uint8_t>(std::lround(color.a * opacity));
    return color;
}

}  // namespace vesk
