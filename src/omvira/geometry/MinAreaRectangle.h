#pragma once

#include <optional>

#include "omvira/geometry/Loop.h"
#include "omvira/geometry/YawAxes.h"

namespace omvira {

struct OrientedRectangle {
    Vector2 center;
    Vector2 size;      ///< along the x and the z axis of `AxesOf(yaw)`
    float yaw = 0.0f;  ///< degrees

    [[nodiscard]] float Area() const { return size.x * size.y; }
};

/// Fits the smallest rectangle around a set of points.
namespace MinAreaRectangle {

/// The preferred yaw wins while its rectangle is at most this many times as large as the smallest.
inline constexpr float PreferredSlack = 1.15f;

/// The result's yaw lies within 45° of `preferredYaw`. None for points that span no area.
std::optional<OrientedRectangle> Fit(std::span<const Vector2> points, float preferredYaw);

/// Counter-clockwise, without collinear points.
void ConvexHull(std::span<const Vector2> points, Loop& output);

}  // namespace MinAreaRectangle
}  // namespace omvira
