#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

/// Unlike `std::clamp`, defined for reversed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float Square(float value) {
    return value * value;
}

/// Blends numbers, vectors or colours; `t` is clamped to 0…1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0…1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Blends with a soft start and end; `t` is clamped to 0…1.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return from + (to - from) * (t * t * (3.0f - 2.0f * t));
}

inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

/// Wraps into 0…length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// The shortest turn between two angles, in −180…180 degrees.
inline float DeltaAngle(float fromDegrees, float toDegrees) {
    const float delta = Repeat(toDegrees - fromDegrees, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

/// Truncates. Defined for every input: it saturates at ±2³⁰, and not-a-number gives 0.
constexpr int ToInt(float value) {
    constexpr float Limit = 1073741824.0f;
    return value == value ? static_cast<int>(Clamp(value, -Limit, Limit)) : 0;
}

constexpr int FloorToInt(float value) {
    const int truncated = ToInt(value);
    return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

constexpr int CeilToInt(float value) {
    return -FloorToInt(-value);
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::rint(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return ToInt(Round(value));
}

}  // namespace engine
