#pragma once

#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

/// Levels are metres above the floor. A negative `maxLevel` counts as 0.
namespace omvira::FillLevel {

constexpr float Clamp(float level, float maxLevel) {
    return engine::Clamp(level, 0.0f, std::max(0.0f, maxLevel));
}

/// Without a duration the level stays.
constexpr float Advance(float level, float maxLevel, float durationSeconds, float deltaSeconds) {
    return Clamp(durationSeconds > 0.0f ? level + maxLevel * deltaSeconds / durationSeconds : level, maxLevel);
}

constexpr float FromFraction(float fraction, float maxLevel) {
    return std::max(0.0f, maxLevel) * Clamp01(fraction);
}

constexpr float Fraction(float level, float maxLevel) {
    return maxLevel > 0.0f ? Clamp01(level / maxLevel) : 0.0f;
}

}  // namespace omvira::FillLevel
