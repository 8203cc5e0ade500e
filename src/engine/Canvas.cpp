/*
 * Maps quads from design points, where y runs up, to output pixels, where y runs down, and gathers
 * them in a list. Each quad carries the pixel clip in force when it was added, so the list can be
 * compared and drawn without the clip stack. Each `popClip` must match an earlier `pushClip`,
 * because the stack's first entry, the whole design, has to stay.
 */
#include "engine/Canvas.h"

#include <algorithm>

namespace vesk {

// The smaller ratio makes both sides fit: a design of 320 by 480 in 1080 by 1920 pixels gets
// density 3.375, covers 1080 by 1620 and starts at (0, 150). The lower bound of 0.01 keeps
// `toPoint` from dividing by zero when the output has no size.
Viewport::Viewport(Size design, Size output)
    : density(std::max(std::min(output.width / design.width, output.height / design.height), 0.01f)) {
    const Size shown{design.width * density, design.height * density};
    pixels = {std::round((output.width - shown.width) / 2), std::round((output.height - shown.height) / 2),
              std::round(shown.width), std::round(shown.height)};
}

Rect Viewport::toPixels(const Rect& box) const {
    const Vec2 topLeft = toPixel({box.x, box.top()}), bottomRight = toPixel({box.right(), box.y});
    // Rounds the edges, not the size, so that neighbours still meet: at density 1.5 from pixel 0,
    // spans 1 to 2 and 2 to 3 become pixels 2 to 3 and 3 to 5.
    const Vec2 corner{std::round(topLeft.x), std::round(topLeft.y)};
    return {corner.x, corner.y, std::round(bottomRight.x) - corner.x, std::round(bottomRight.y) - corner.y};
}

bool DrawnQuad::operator==(const DrawnQuad& other) const {
    const auto same = [](const Vertex& one, const Vertex& two) {
        return one.position == two.position && one.color == two.color && one.uv == two.uv;
    };
    return texture == other.texture && serial == other.serial && blend == other.blend && clip == other.clip &&
           std::ranges::equal(corners, other.corners, same);
}

Rect boundsOf(std::span<const Vertex> corners) {
    // The first vertex seeds all four edges, so the span must not be empty.
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const Vertex& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    return {left, top, right - left, bottom - top};
}

Rect DrawnQuad::bounds() const {
    // A pixel whose centre lies outside a quad can still take its colour where the edge is smoothed.
    constexpr float kMargin = 1;
    const Rect exact = boundsOf(corners);
    // Edges at 10.3 and 20.2 widen to 9 and 22. `top()` adds the height to y, which in pixels is
    // the lower edge.
    const float left = std::floor(exact.x) - kMargin, top = std::floor(exact.y) - kMargin;
    return clip.intersection(
        {left, top, std::ceil(exact.right()) + kMargin - left, std::ceil(exact.top()) + kMargin - top});
}

Canvas::Canvas(Size design, Size output, std::vector<DrawnQuad>& quads)
    : viewport_(design, output),
      clips_{{0, 0, design.width, design.height}},
      pixelClip_(viewport_.pixels),
      quads_(quads) {}

void Canvas::quad(const Texture* texture, const Transform& toWorld, const Rect& box, const Rect& uv, Color color,
                  Blend blend) {
    // A very thin clip can round to no pixels while `canShow` still finds an overlap, so both are
    // tested.
    if (color.a == 0 || pixelClip_.empty() || !canShow(toWorld.bounds(box))) return;
    const auto corner = [&](Vec2 point, Vec2 texel) {
        return Vertex{viewport_.toPixel(toWorld.apply(point)), color, texel};
    };
    quads_.push_back(
        {texture,
         texture ? texture->serial() : 0,
         blend,
         pixelClip_,
         {corner({box.x, box.top()}, {uv.x, uv.y}), corner({box.right(), box.top()}, {uv.x + uv.width, uv.y}),
          corner({box.right(), box.y}, {uv.x + uv.width, uv.y + uv.height}),
          corner({box.x, box.y}, {uv.x, uv.y + uv.height})}});
}

void Canvas::pushClip(const Rect& worldBox) {
    // Clips are intersected in points and rounded afterwards, so nested clips don't add up
    // rounding errors.
    clips_.push_back(clips_.back().intersection(worldBox));
    pixelClip_ = viewport_.toPixels(clips_.back());
}

void Canvas::popClip() {
    clips_.pop_back();
    pixelClip_ = viewport_.toPixels(clips_.back());
}

}  // namespace vesk
