#pragma once

#include <span>
#include <vector>

#include "ar/Prelude.h"
#include "engine/math/Vector.h"

/// The shape of a plane's boundary: convex, and clockwise with x to the right and y up.
namespace ar::ConvexPolygon {

/// The smallest one around the points.
std::vector<Vector2> Around(std::vector<Vector2> points);

/// Its edge belongs to it. One of fewer than three corners contains nothing.
bool Contains(std::span<const Vector2> polygon, const Vector2& point);

}  // namespace ar::ConvexPolygon
