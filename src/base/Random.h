// A small seeded random source that gives the same sequence everywhere. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace vesk {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    // Both ends are included.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }  // from 0 up to, not including, 1
    float real(float low, float high) { return low + (high - low) * static_cast<float>(fraction()); }
    bool chance(double probability) { return fraction() < probability; }

    // The list must not be empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[next() % std::size(list)];
    }

    template <class List>
    void shuffle(List& list) {
        for (std::size_t n = std::size(list); n > 1; --n) std::swap(list[n - 1], list[next() % n]);
    }

private:
    std::uint64_t state_;
};

}  // namespace vesk
