#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "omvira/geometry/Loop.h"

/// Measures and tests of loops and segments.
namespace omvira::PolygonMath {

inline constexpr float MaxCoordinate = 10000.0f;  ///< metres from the origin on any axis: farther than a user walks

/// Positive for a loop that runs counter-clockwise, with x to the right and z up.
float SignedArea(LoopView loop);
float Area(LoopView loop);

/// Holes are subtracted when they wind against their outer loop.
float Area(LoopsView loops);

/// Of all corners; without any, an empty one at the origin.
Rect BoundsOf(LoopsView loops);

float Perimeter(LoopView loop);
float DistanceToSegment(const Vector2& point, const Vector2& a, const Vector2& b);

/// The largest finite float for an empty loop.
float DistanceToOutline(const Vector2& point, LoopView loop);

/// Whether every corner lies within `distance` of the outline.
bool LiesNear(LoopView corners, LoopView outline, float distance);

/// Where the edge from `p` to `q` crosses the line at `z`. Half-open, so that a corner on the line counts once.
inline std::optional<float> CrossingAt(const Vector2& p, const Vector2& q, float z) {
    if ((z < p.y) == (z < q.y)) return std::nullopt;
    return q.x + (z - q.y) * (p.x - q.x) / (p.y - q.y);
}

/// By the even-odd rule.
bool Contains(LoopView loop, const Vector2& point);
bool Contains(LoopsView loops, const Vector2& point);

/// Whether `inner` lies inside `outer`, judged by its first corner that is not on `outer`'s outline: a hole may touch
/// its surface's outline at a corner. False when every corner is on it.
bool Encloses(LoopView outer, LoopView inner);

/// The crossing of two infinite lines; none when they are parallel. The directions may have any length.
std::optional<Vector2> Intersect(const Vector2& pointA, const Vector2& directionA, const Vector2& pointB,
                                 const Vector2& directionB);

/// Whether a–b and c–d cross strictly: touching and overlapping do not count.
bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d);

/// Positive when `point` lies left of the direction from `a` to `b`.
inline float Side(const Vector2& a, const Vector2& b, const Vector2& point) {
    return Cross(b - a, point - a);
}

/// Whether no two edges cross. Takes quadratic time.
bool IsSimple(LoopView loop);

/// Whether the loop has three points or more, all of them finite and within `MaxCoordinate`.
bool IsFillable(LoopView loop);

}  // namespace omvira::PolygonMath
