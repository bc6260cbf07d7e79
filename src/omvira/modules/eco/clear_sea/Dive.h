#pragma once

#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

/// The rules of the clear-sea game. Air is in percent of a tank.
namespace omvira::Dive {

inline constexpr float FullTank = 100.0f;
inline constexpr float LowTank = 25.0f;
inline constexpr float UsePerSecond = 1.15f;
inline constexpr float VentRefillPerSecond = 14.0f;
inline constexpr float FishPenalty = 8.0f;
inline constexpr float VentReach = 0.9f;  ///< metres, measured flat

constexpr float FogDensity(float collectedShare) {
    return 0.32f - 0.285f * Clamp01(collectedShare);
}

/// How many of the gauge's bubbles are filled: the last one stays until the air is gone.
constexpr int Bubbles(float oxygen, int slots) {
    return Clamp(CeilToInt(oxygen / FullTank * static_cast<float>(slots)), 0, slots);
}

}  // namespace omvira::Dive
