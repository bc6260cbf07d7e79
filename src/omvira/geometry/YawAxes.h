#pragma once

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The x and z axes of something turned about the vertical, seen from above.
struct YawAxes {
    Vector2 x;
    Vector2 z;

    /// A map point as (along, across): its coordinates on `x` and on `z`.
    [[nodiscard]] Vector2 ToLocal(const Vector2& point) const { return {Dot(point, x), Dot(point, z)}; }
    [[nodiscard]] Vector2 ToWorld(float along, float across) const { return x * along + z * across; }
};

/// The yaw is in degrees.
inline YawAxes AxesOf(float yaw) {
    const float sine = std::sin(yaw * DegToRad);
    const float cosine = std::cos(yaw * DegToRad);
    return {{cosine, -sine}, {sine, cosine}};
}

}  // namespace omvira
