/*
 * Intersects rays with upright walls and builds poses that face the viewer. Scanned walls are
 * solved as segments seen from above, with the height checked afterwards; the nearest hit is
 * handed to WallPose. The rectangle test works in space from a centre and a normal instead.
 */
#include "omvira/placement/WallRaycast.h"

namespace omvira::WallRaycast {
namespace {

constexpr float MinWallLength = 0.0001f;  ///< metres
constexpr float MinApproach = 0.000001f;  ///< below this, a unit ray runs along the wall
constexpr float MinLengthSquared = 1e-8f;

}  // namespace

std::optional<Pose> TryHit(const Ray& ray, std::span<const WallSegment> walls) {
    const WallSegment* nearest = nullptr;
    float nearestDistance = Infinity;
    for (const WallSegment& wall : walls) {
        // A wall scanned from 0 to 1.1 m is tested up to 2.4 m.
        const float top = std::max(wall.top, wall.bottom + MinWallHeight);
        // A miss counts as infinitely far, so it cannot become the nearest.
        const float distance = TryHit(ray, wall.a, wall.b, wall.bottom, top).value_or(Infinity);
        if (distance < nearestDistance) {
            nearest = &wall;
            nearestDistance = distance;
        }
    }
    if (!nearest) return std::nullopt;

    const Vector2 along = nearest->Direction();
    // Either of the two perpendiculars will do, as WallPose turns the normal towards the viewer.
    return WallPose(ray.GetPoint(nearestDistance), {-along.y, 0.0f, along.x}, ray.origin);
}

std::optional<float> TryHit(const Ray& ray, const Vector2& a, const Vector2& b, float bottom, float top) {
    const float length = Distance(a, b);
    if (length < MinWallLength) return std::nullopt;

    const Vector2 along = (b - a) / length;
    const float approach = Cross(along, XZ(ray.direction));
    // This also rejects a vertical ray, which has no direction seen from above.
    if (std::abs(approach) < MinApproach) return std::nullopt;

    // For a wall from (0, 0) to (2, 0) and a ray from x = 1, z = -3 along +z, this is 3 / 1 = 3,
    // and `fromA` becomes 1.
    const float distance = Cross(along, a - XZ(ray.origin)) / approach;
    const Vector3 point = ray.GetPoint(distance);
    const float fromA = Dot(along, XZ(point) - a);
    if (distance > 0.0f && fromA >= 0.0f && fromA <= length && point.y >= bottom && point.y <= top) return distance;
    return std::nullopt;
}

Pose WallPose(const Vector3& point, const Vector3& normal, const Vector3& viewer) {
    const Vector3 toViewer = WithY(viewer - point, 0.0f);
    Vector3 facing = WithY(normal, 0.0f);
    // A level surface's normal gives no facing, so the viewer's direction stands in; if the viewer
    // is straight above or below, a fixed axis does.
    if (LengthSquared(facing) < MinLengthSquared) facing = toViewer;
    if (LengthSquared(facing) < MinLengthSquared) facing = Axis::Back;
    return {point, LookRotation(Dot(toViewer, facing) < 0.0f ? -facing : facing)};
}

std::optional<Vector3> TryIntersectRectangle(const Ray& ray, const Vector3& center, const Vector3& normal,
                                             float halfWidth, float bottom, float top) {
    const float approach = Dot(normal, ray.direction);
    const Vector3 side = Cross(Axis::Up, normal);
    // The side vanishes when the normal is vertical, where the rectangle would not be upright.
    if (std::abs(approach) < MinApproach || LengthSquared(side) < MinLengthSquared) return std::nullopt;

    // The normal's length cancels out here, so it need not be a unit vector.
    const float distance = Dot(normal, center - ray.origin) / approach;
    const Vector3 point = ray.GetPoint(distance);
    const float fromCenter = std::abs(Dot(Normalized(side), point - center));
    if (distance > 0.0f && fromCenter <= halfWidth && point.y >= bottom && point.y <= top) return point;
    return std::nullopt;
}

}  // namespace omvira::WallRaycast
