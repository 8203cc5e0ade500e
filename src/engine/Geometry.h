// Points, boxes and transforms. Lengths are design points and y points up.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "base/Color.h"

namespace vesk {

constexpr float kDesignWidth = 320;

// Points for one unit (one baked pixel) of art: 762 units span the screen.
constexpr float kArtScale = 0.42f;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr float squaredLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(squaredLength()); }
};

struct Size {
    float width = 0, height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

// (x, y) is the bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    Rect intersection(const Rect& other) const;
};

namespace anchor {
constexpr Vec2 kCentre{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
constexpr Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopLeft{0, 1}, kTopRight{1, 1};
}  // namespace anchor

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect bounds(const Rect& box) const;
    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // A transform that collapses everything inverts to one that sends every point far away.
    Transform inverse() const;
};

// These give `to` exactly at t = 1, and overshoot beyond it.
inline float mix(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}
inline Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}
Color mix(Color from, Color to, float t);

}  // namespace vesk
