// A colour with its alpha; white unless told otherwise.
#pragma once

#include <cstdint>

namespace vesk {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

}  // namespace vesk
