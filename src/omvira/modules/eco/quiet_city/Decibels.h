#pragma once

#include <algorithm>
#include <cmath>

/// The arithmetic of sound levels, which are all in dB.
namespace omvira::Decibels {

/// The street with every source quiet.
inline constexpr float Background = 35.0f;
/// Metres. A source grows no louder for coming nearer than this.
inline constexpr float NearestDistance = 0.5f;

inline float At(float levelAtOneMetre, float distance) {
    return levelAtOneMetre - 20.0f * std::log10(std::max(distance, NearestDistance));
}

/// Two sounds heard together: their energies add up, not their levels.
inline float Add(float a, float b) {
    return 10.0f * std::log10(std::pow(10.0f, a / 10.0f) + std::pow(10.0f, b / 10.0f));
}

}  // namespace omvira::Decibels
