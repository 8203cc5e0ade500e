#include "engine/Geometry.h"

#include <algorithm>

namespace vesk {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::bounds(const Rect& box) const {
    const Vec2 centre = apply(box.centre());
    const float width = std::abs(a * box.width) + std::abs(c * box.height);
    const float height = std::abs(b * box.width) + std::abs(d * box.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(mix(a, b, t), 0.f, 255.f)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace vesk
