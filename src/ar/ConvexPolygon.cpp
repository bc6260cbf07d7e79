/*
 * Builds convex outlines with the monotone chain method and tests points against them. `Contains`
 * relies on the clockwise order that `Around` produces.
 */
#include "ar/ConvexPolygon.h"

#include <tuple>

namespace ar::ConvexPolygon {
namespace {

/// Appends the chain that turns right at every corner, without its last point.
template <class Iterator>
void AppendChain(Iterator first, Iterator last, std::vector<Vector2>& hull) {
    const std::size_t start = hull.size();
    for (; first != last; ++first) {
        // A left turn or a straight line drops the middle point. Counting from `start` keeps the
        // second chain from removing points of the first.
        while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], *first - hull.back()) >= 0.0f) {
            hull.pop_back();
        }
        hull.push_back(*first);
    }
    // The last point is also the first of the other chain. The unit square gives (0,0), (0,1) and
    // then (1,1), (1,0).
    hull.pop_back();
}

}  // namespace

std::vector<Vector2> Around(std::vector<Vector2> points) {
    if (points.size() < 3) return points;
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });

    std::vector<Vector2> hull;
    AppendChain(points.begin(), points.end(), hull);
    AppendChain(points.rbegin(), points.rend(), hull);
    return hull;
}

bool Contains(std::span<const Vector2> polygon, const Vector2& point) {
    if (polygon.size() < 3) return false;
    Vector2 from = polygon.back();
    for (const Vector2& to : polygon) {
        // Written as a negation so that a NaN counts as outside.
        if (!(Cross(to - from, point - from) <= 0.0f)) return false;
        from = to;
    }
    return true;
}

}  // namespace ar::ConvexPolygon
