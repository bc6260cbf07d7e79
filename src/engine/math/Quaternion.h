#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace engine {

/// Starts as no rotation. `rotation * vector` turns a vector; `a * b` applies `b` first.
using Quaternion = glm::quat;

/// In degrees. Applies roll, then pitch (positive looks down), then yaw (positive turns +z towards +x).
Quaternion Euler(float pitch, float yaw, float roll);
Quaternion Euler(const Vector3& pitchYawRoll);

/// The reverse of `Euler`: (pitch, yaw, roll), each in 0…360.
Vector3 EulerAngles(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion YawRotation(float degrees);

/// Turns +z into `forward`, with +y as near to `up` as it can be. A zero `forward` gives no rotation.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);

/// The angle between two rotations, in degrees.
float Angle(const Quaternion& a, const Quaternion& b);

/// Takes the short way; `t` is clamped to 0…1.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& current, const Quaternion& target, float maxDegrees);

inline Quaternion Inverse(const Quaternion& rotation) {
    return glm::conjugate(rotation);
}

inline bool IsFinite(const Quaternion& q) {
    return IsFinite(Vector4(q.x, q.y, q.z, q.w));
}

}  // namespace engine
