#include "engine/Canvas.h"

#include <algorithm>

namespace vesk {

Viewport::Viewport(Size design, Size output)
    : density(std::max(std::min(output.width / design.width, output.height / design.height), 0.01f)) {
    const Size shown{design.width * density, design.height * density};
    pixels = {std::round((output.width - shown.width) / 2), std::round((output.height - shown.height) / 2),
              std::round(shown.width), std::round(shown.height)};
}

Rect Viewport::toPixels(const Rect& box) const {
    const Vec2 topLeft = toPixel({box.x, box.top()}), bottomRight = toPixel({box.right(), box.y});
    const Vec2 corner{std::round(topLeft.x), std::round(topLeft.y)};
    return {corner.x, corner.y, std::round(bottomRight.x) - corner.x, std::round(bottomRight.y) - corner.y};
}

Canvas::Canvas(Renderer& renderer, Size design)
    : renderer_(renderer), viewport_(design, renderer.outputSize()), clips_{{0, 0, design.width, design.height}} {
    renderer_.setClip(viewport_.pixels);
}

void Canvas::quad(const Texture* texture, const Transform& toWorld, const Rect& box, const Rect& uv, Color color,
                  Blend blend) {
    if (color.a == 0 || !canShow(toWorld.bounds(box))) return;
    if (texture != batchTexture_ || blend != batchBlend_) flush();
    batchTexture_ = texture;
    batchBlend_ = blend;

    const auto corner = [&](Vec2 point, Vec2 texel) {
        batch_.push_back({viewport_.toPixel(toWorld.apply(point)), color, texel});
    };
    corner({box.x, box.top()}, {uv.x, uv.y});
    corner({box.right(), box.top()}, {uv.x + uv.width, uv.y});
    corner({box.right(), box.y}, {uv.x + uv.width, uv.y + uv.height});
    corner({box.x, box.y}, {uv.x, uv.y + uv.height});
}

void Canvas::pushClip(const Rect& worldBox) {
    flush();
    clips_.push_back(clips_.back().intersection(worldBox));
    renderer_.setClip(viewport_.toPixels(clips_.back()));
}

void Canvas::popClip() {
    flush();
    clips_.pop_back();
    renderer_.setClip(viewport_.toPixels(clips_.back()));
}

void Canvas::flush() {
    if (!batch_.empty()) renderer_.drawQuads(batchTexture_, batch_, batchBlend_);
    batch_.clear();
}

}  // namespace vesk
