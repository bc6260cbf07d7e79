#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Scalar.h"

namespace engine {

/// Vectors start as zero. Space is left-handed: x right, y up, z forward.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

namespace Axis {
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
}  // namespace Axis

template <int N>
using VectorN = glm::vec<N, float>;

template <int N>
float Dot(const VectorN<N>& a, const VectorN<N>& b) {
    return glm::dot(a, b);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}

/// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

template <int N>
float LengthSquared(const VectorN<N>& v) {
    return Dot(v, v);
}

template <int N>
float Length(const VectorN<N>& v) {
    return std::sqrt(LengthSquared(v));
}

template <int N>
float Distance(const VectorN<N>& a, const VectorN<N>& b) {
    return Length(a - b);
}

/// The unit vector, or zero for a vector of length 1e-5 or less.
template <int N>
VectorN<N> Normalized(const VectorN<N>& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : VectorN<N>(0.0f);
}

template <int N>
bool IsFinite(const VectorN<N>& v) {
    for (int i = 0; i < N; ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}

/// The unsigned angle in degrees; 0 when either vector is zero.
template <int N>
float Angle(const VectorN<N>& a, const VectorN<N>& b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * RadToDeg;
}

template <int N>
VectorN<N> MoveTowards(const VectorN<N>& current, const VectorN<N>& target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) / distance * maxStep;
}

/// A point seen from above.
inline Vector2 XZ(const Vector3& v) {
    return {v.x, v.z};
}

/// The reverse of `XZ`.
inline Vector3 AtHeight(const Vector2& xz, float y) {
    return {xz.x, y, xz.y};
}

inline Vector3 WithY(const Vector3& v, float y) {
    return {v.x, y, v.z};
}

/// The heading of a direction in −180…180 degrees: 0 along +z, 90 along +x.
inline float YawOf(const Vector3& direction) {
    return std::atan2(direction.x, direction.z) * RadToDeg;
}

}  // namespace engine
