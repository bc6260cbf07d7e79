/*
 * Measures a wall from above for distances, and adds its height range for ray hits.
 */
#include "omvira/scan/map/WallSegment.h"

#include "omvira/geometry/PolygonMath.h"

namespace omvira {

namespace {

constexpr float MinLength = 0.0001f;  ///< metres
constexpr float ParallelBelow = 1e-6f;

}  // namespace

float WallSegment::DistanceTo(const Vector2& point) const {
    return PolygonMath::DistanceToSegment(point, a, b);
}

std::optional<float> WallSegment::Raycast(const Ray& ray) const {
    const Vector2 direction = Direction();
    const float approach = Cross(direction, XZ(ray.direction));
    if (Length() < MinLength || std::abs(approach) < ParallelBelow) return std::nullopt;

    // Both cross products are sideways amounts relative to the wall's line: an origin 3 m to one
    // side, approaching at 1 per unit of ray, gives 3. A negative result lies behind the ray's
    // origin and is rejected below.
    const float distance = -Cross(direction, XZ(ray.origin) - a) / approach;
    const Vector3 hit = ray.GetPoint(distance);
    const float along = Dot(direction, XZ(hit) - a);
    const bool isOnWall = along >= 0.0f && along <= Length() && hit.y >= bottom && hit.y <= top;
    return distance > 0.0f && isOnWall ? std::optional(distance) : std::nullopt;
}

}  // namespace omvira
