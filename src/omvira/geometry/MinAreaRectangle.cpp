/*
 * Fits a rectangle by trying the direction of each hull edge and measuring the hull's extent along
 * the turned axes. Fit builds the hull, finds the smallest rectangle as a yardstick, and then
 * measures again at the preferred yaw or, if that wastes too much area, at the best yaw turned by
 * quarter turns towards it. The working buffers are thread_local, so they keep their storage
 * between calls and threads don't share them.
 */
#include "omvira/geometry/MinAreaRectangle.h"

#include "omvira/geometry/PolygonMath.h"

namespace omvira::MinAreaRectangle {
namespace {

constexpr float MinSquaredEdge = 1e-10f;  ///< m²; a shorter edge has no direction

/// Appends a point to the chain that starts at `chainStart`, after dropping the points that it makes concave.
void Extend(Loop& hull, size_t chainStart, const Vector2& point) {
    // Zero counts as concave too, which drops collinear points and repeated ones once the chain
    // has two points.
    while (hull.size() >= chainStart + 2 && PolygonMath::Side(hull[hull.size() - 2], hull.back(), point) <= 0.0f) {
        hull.pop_back();
    }
    hull.push_back(point);
}

OrientedRectangle Measure(LoopView points, float yaw) {
    const YawAxes axes = AxesOf(yaw);
    // The bounds start inverted, so `points` must not be empty; Fit passes at least three.
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Vector2& point : points) {
        const Vector2 local = axes.ToLocal(point);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    const Vector2 middle = (min + max) * 0.5f;
    return {axes.ToWorld(middle.x, middle.y), max - min, yaw};
}

/// The smallest rectangle has a side on an edge of the hull.
std::optional<OrientedRectangle> SmallestAround(LoopView hull) {
    std::optional<OrientedRectangle> smallest;
    ForEachEdge(hull, [&](const Vector2& p, const Vector2& q) {
        const Vector2 edge = q - p;
        if (LengthSquared(edge) < MinSquaredEdge) return;
        // An edge along (0, 1) gives atan2(-1, 0), a yaw of -90°.
        const OrientedRectangle candidate = Measure(hull, std::atan2(-edge.y, edge.x) * RadToDeg);
        if (!smallest || candidate.Area() < smallest->Area()) smallest = candidate;
    });
    return smallest;
}

/// The yaw with the same pair of axes that lies nearest to `preferredYaw`.
float Nearest(float yaw, float preferredYaw) {
    // For a yaw of 80° and a preferred 10°, the turn is 70°, which rounds to one quarter turn: 10
    // + 70 - 90 = -10°.
    const float turn = DeltaAngle(preferredYaw, yaw);
    return preferredYaw + turn - 90.0f * Round(turn / 90.0f);
}

}  // namespace

void ConvexHull(std::span<const Vector2> points, Loop& output) {
    thread_local std::vector<Vector2> sorted;
    // Copying before `output` is cleared lets `points` view `output` itself.
    sorted.assign(points.begin(), points.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const Vector2& a, const Vector2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });

    output.clear();
    if (sorted.empty()) return;
    for (const Vector2& point : sorted) Extend(output, 0, point);
    // The rightmost point ends the lower chain and starts the upper one, so Extend can't pop into
    // the finished lower chain. The upper chain ends on the first point again, which is why the
    // last entry is dropped.
    const size_t upperStart = output.size() - 1;
    for (auto point = sorted.rbegin() + 1; point != sorted.rend(); ++point) Extend(output, upperStart, *point);
    if (output.size() > 1) output.pop_back();
}

std::optional<OrientedRectangle> Fit(std::span<const Vector2> points, float preferredYaw) {
    thread_local Loop hull;
    ConvexHull(points, hull);
    if (hull.size() < 3) return std::nullopt;
    const std::optional<OrientedRectangle> smallest = SmallestAround(hull);
    if (!smallest) return std::nullopt;

    OrientedRectangle fit = Measure(hull, preferredYaw);
    // With a smallest area of 10 m², a preferred rectangle of 11.4 m² stays and one of 11.6 m²
    // gives way. The hull is measured anew because a quarter turn swaps the two sizes.
    if (fit.Area() > PreferredSlack * smallest->Area()) fit = Measure(hull, Nearest(smallest->yaw, preferredYaw));
    if (fit.size.x > 0.0f && fit.size.y > 0.0f) return fit;
    return std::nullopt;
}

}  // namespace omvira::MinAreaRectangle
