/*
 * Solves for the distance at which the ray reaches the plane's height, then checks it against the
 * square's bounds.
 */
#include "omvira/placement/PlaneRaycast.h"

namespace omvira::PlaneRaycast {

std::optional<Vector3> TryIntersect(const Ray& ray, float planeHeight, float halfExtent) {
    if (ray.direction.y == 0.0f) return std::nullopt;

    const float distance = (planeHeight - ray.origin.y) / ray.direction.y;
    // Rounding must not shift the height.
    const Vector3 point = WithY(ray.GetPoint(distance), planeHeight);
    if (distance > 0.0f && std::abs(point.x) <= halfExtent && std::abs(point.z) <= halfExtent) return point;
    return std::nullopt;
}

}  // namespace omvira::PlaneRaycast
