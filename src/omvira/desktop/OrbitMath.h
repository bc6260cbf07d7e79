#pragma once

#include "engine/math/Quaternion.h"
#include "omvira/Prelude.h"

namespace omvira::OrbitMath {

/// Where a camera with this yaw and pitch stands when it looks at `pivot`.
inline Vector3 ComputePosition(const Vector3& pivot, float yawDegrees, float pitchDegrees, float distance) {
    return pivot - Euler(pitchDegrees, yawDegrees, 0.0f) * Axis::Forward * distance;
}

}  // namespace omvira::OrbitMath
