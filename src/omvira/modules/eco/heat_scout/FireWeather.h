#pragma once

#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

/// The rules of the heat-scout game. Temperatures are in °C.
namespace omvira::FireWeather {

inline constexpr float RoundSeconds = 150.0f;
inline constexpr float StartTemperature = 26.0f;
inline constexpr float SafeTemperature = 30.0f;
inline constexpr float PeakTemperature = 44.0f;
inline constexpr float PeakIgnitionPerSecond = 0.008f;

/// Seconds that a tree has burned.
inline constexpr float SpreadAfter = 4.0f;
inline constexpr float BurnOutAfter = 10.0f;
inline constexpr float CrewTime = 2.5f;

inline constexpr float DropCooldown = 2.0f;     ///< seconds
inline constexpr float SpreadInterval = 1.0f;   ///< seconds
inline constexpr float SpreadDistance = 0.95f;  ///< metres
inline constexpr float SpreadChance = 0.3f;     ///< for each neighbour and interval
inline constexpr float LeastAliveShare = 0.5f;

constexpr float Temperature(float elapsed) {
    return Lerp(StartTemperature, PeakTemperature, elapsed / RoundSeconds);
}

/// The chance that a healthy tree catches fire by itself.
constexpr float IgnitionPerSecond(float celsius) {
    return std::max(0.0f, (celsius - SafeTemperature) / (PeakTemperature - SafeTemperature)) * PeakIgnitionPerSecond;
}

}  // namespace omvira::FireWeather
