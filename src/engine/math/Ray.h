/*
 * Pairs an origin with a direction that the constructor normalizes, so that `GetPoint` takes a
 * true distance.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(Normalized(towards)) {}

    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction;  ///< of unit length, or zero
};

}  // namespace engine
