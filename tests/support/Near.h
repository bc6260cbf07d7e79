/*
 * Gives gmock tolerance matchers for vectors and rotations, and prints both readably when an
 * expectation fails. The printers stand in namespace glm because gtest finds `PrintTo` by
 * argument-dependent lookup.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/Quaternion.h"

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& v, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

// Shown as Euler angles, since raw quaternion components are hard to read in a failure message.
inline void PrintTo(const quat& rotation, std::ostream* out) {
    PrintTo(engine::EulerAngles(rotation), out);
}

}  // namespace glm

namespace engine {

MATCHER_P2(IsWithinDistance, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

MATCHER_P2(IsWithinDegrees, expected, tolerance, "") {
    return Angle(arg, expected) <= tolerance;
}

template <int N>
auto IsNear(const VectorN<N>& expected, float tolerance = 1e-4f) {
    return IsWithinDistance(expected, tolerance);
}

// The tolerance here is an angle, not a distance.
inline auto IsNear(const Quaternion& expected, float degrees = 0.01f) {
    return IsWithinDegrees(expected, degrees);
}

}  // namespace engine
