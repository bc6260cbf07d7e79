#pragma once

#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

/// How a phone's depth error grows with the distance from the camera, and the tolerances that follow. All in metres.
namespace omvira::DepthNoise {

inline constexpr float Base = 0.01f;
inline constexpr float K = 0.005f;  ///< metres of error for each squared metre of distance
inline constexpr float MinHitTolerance = 0.03f;
inline constexpr float MaxHitTolerance = 0.06f;
inline constexpr float MinMissMargin = 0.06f;
inline constexpr float MinBand = 0.04f;
inline constexpr float FullWeightSigma = 0.015f;

constexpr float Sigma(float distance) {
    return Base + K * distance * distance;
}

/// How far from a surface a point may lie and still be on it.
constexpr float HitTolerance(float distance) {
    return std::min(std::max(2.0f * Sigma(distance), MinHitTolerance), MaxHitTolerance);
}

/// How far beyond a surface a ray must end to prove that the surface is not there.
constexpr float MissMargin(float distance) {
    return std::max(3.0f * Sigma(distance), MinMissMargin);
}

/// How far below the floor noise alone can put a point.
constexpr float Band(float distance) {
    return std::max(2.5f * Sigma(distance), MinBand);
}

/// What a height sample is worth, in 0…1.
constexpr float HeightWeight(float distance) {
    return std::min(Square(FullWeightSigma / Sigma(distance)), 1.0f);
}

}  // namespace omvira::DepthNoise
