// A colour, in base because both the player model and the engine speak of it.
#pragma once

#include <cstdint>

namespace vesk {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color&) const = default;
};

}  // namespace vesk
