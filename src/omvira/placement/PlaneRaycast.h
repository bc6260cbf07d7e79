#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "omvira/Prelude.h"

namespace omvira::PlaneRaycast {

/// Where the ray meets a level square around the origin, from either side. The edges belong to it.
std::optional<Vector3> TryIntersect(const Ray& ray, float planeHeight, float halfExtent);

}  // namespace omvira::PlaneRaycast
