#pragma once

#include <cstdint>

namespace engine {

/// A seeded generator whose numbers are the same on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / 16777216.0f; }

    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// In [0, count); `count` is above 0.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

private:
    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state;
};

}  // namespace engine
