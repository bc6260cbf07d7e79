#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "omvira/Prelude.h"

namespace omvira {

/// A straight, upright piece of wall.
struct WallSegment {
    Vector2 a;  ///< the ends, as (x, z)
    Vector2 b;
    float bottom = 0.0f;
    float top = 0.0f;
    float confidence = 0.0f;  ///< 0…1
    bool fromPlane = false;   ///< the wall is, or contains, an AR plane

    [[nodiscard]] float Length() const { return Distance(a, b); }
    [[nodiscard]] Vector2 Midpoint() const { return (a + b) * 0.5f; }

    /// From `a` to `b`; zero when they coincide.
    [[nodiscard]] Vector2 Direction() const { return Normalized(b - a); }

    [[nodiscard]] float DistanceTo(const Vector2& point) const;

    /// The distance at which the ray crosses the wall, from either side.
    [[nodiscard]] std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace omvira
