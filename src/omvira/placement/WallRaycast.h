#pragma once

#include <optional>
#include <span>

#include "engine/math/Pose.h"
#include "engine/math/Ray.h"
#include "omvira/scan/map/WallSegment.h"

namespace omvira::WallRaycast {

/// Metres. A wall that is low, or only partly scanned, still catches rays up to a room's height.
inline constexpr float MinWallHeight = 2.4f;

/// The wall pose on the nearest of the walls.
std::optional<Pose> TryHit(const Ray& ray, std::span<const WallSegment> walls);

/// The distance to one wall from `a` to `b`, which are (x, z).
std::optional<float> TryHit(const Ray& ray, const Vector2& a, const Vector2& b, float bottom, float top);

/// Upright at `point`, its forward axis out of the wall on the viewer's side.
Pose WallPose(const Vector3& point, const Vector3& normal, const Vector3& viewer);

/// Where the ray meets an upright rectangle, from either side. The edges belong to it.
std::optional<Vector3> TryIntersectRectangle(const Ray& ray, const Vector3& center, const Vector3& normal,
                                             float halfWidth, float bottom, float top);

}  // namespace omvira::WallRaycast
