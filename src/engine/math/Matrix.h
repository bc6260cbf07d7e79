#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/Pose.h"

namespace engine {

/// Starts as the identity. Indexed `[column][row]`; multiplies column vectors.
using Matrix4x4 = glm::mat4;

/// Scales, then turns, then moves.
Matrix4x4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
Matrix4x4 ToMatrix(const Pose& pose);

/// Looks along −z, with a clip depth of −1…1.
Matrix4x4 Perspective(float verticalDegrees, float aspect, float near, float far);

Matrix4x4 Inverse(const Matrix4x4& matrix);
bool IsFinite(const Matrix4x4& matrix);

/// For affine matrices: there is no perspective division.
inline Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1.0f));
}

inline Vector3 MultiplyVector(const Matrix4x4& matrix, const Vector3& vector) {
    return Vector3(matrix * Vector4(vector, 0.0f));
}

}  // namespace engine
