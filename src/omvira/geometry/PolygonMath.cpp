/*
 * Measures loops and tests how points, segments and loops lie to each other. Most loop functions
 * sum or test over ForEachEdge, which supplies the closing edge, so callers must not repeat the
 * first point. The sign of a cross product carries orientation throughout: it gives area its
 * winding and tells on which side of a line a point lies.
 */
#include "omvira/geometry/PolygonMath.h"

namespace omvira::PolygonMath {
namespace {

constexpr float MinSquaredLength = 1e-12f;  ///< m²; a shorter segment is a point
constexpr float MinCross = 1e-6f;           ///< directions with a smaller cross product are parallel
constexpr float OnOutline = 1e-4f;          ///< m; a corner this near an outline lies on it

}  // namespace

// Each cross product is twice the signed area of the triangle from the origin to the edge. For a
// counter-clockwise unit square they add up to 2, which gives 1.
float SignedArea(LoopView loop) {
    float sum = 0.0f;
    ForEachEdge(loop, [&](const Vector2& p, const Vector2& q) { sum += Cross(p, q); });
    return sum * 0.5f;
}

float Area(LoopView loop) {
    return std::abs(SignedArea(loop));
}

float Area(LoopsView loops) {
    float sum = 0.0f;
    // The signs must survive until the sum is complete: an outer loop of 4 m² and a hole of -1 m²
    // give 3 m², where absolute areas would give 5.
    for (const Loop& loop : loops) sum += SignedArea(loop);
    return std::abs(sum);
}

Rect BoundsOf(LoopsView loops) {
    // Without a corner the inverted infinite bounds below would never be replaced.
    if (CountCorners(loops) == 0) return {};

    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Loop& loop : loops) {
        for (const Vector2& point : loop) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Rect::FromMinMax(min, max);
}

float Perimeter(LoopView loop) {
    float sum = 0.0f;
    ForEachEdge(loop, [&](const Vector2& p, const Vector2& q) { sum += Distance(p, q); });
    return sum;
}

float DistanceToSegment(const Vector2& point, const Vector2& a, const Vector2& b) {
    const Vector2 segment = b - a;
    const float squaredLength = LengthSquared(segment);
    if (squaredLength < MinSquaredLength) return Distance(point, a);
    // The quotient is the fraction of the way from `a` to `b`. For (1, 3) and the segment from (0,
    // 0) to (4, 0) it is 4 / 16 = 0.25, so the nearest point is (1, 0) and the distance 3.
    return Distance(point, Lerp(a, b, Dot(point - a, segment) / squaredLength));
}

float DistanceToOutline(const Vector2& point, LoopView loop) {
    float nearest = std::numeric_limits<float>::max();
    ForEachEdge(
        loop, [&](const Vector2& p, const Vector2& q) { nearest = std::min(nearest, DistanceToSegment(point, p, q)); });
    return nearest;
}

bool LiesNear(LoopView corners, LoopView outline, float distance) {
    // Neighbouring corners lie near neighbouring edges, so each search goes on from where the last one ended.
    size_t edge = 0;
    for (const Vector2& corner : corners) {
        for (size_t tried = 0;; ++tried) {
            // Fails once a corner has been held against every edge. The test comes before the
            // outline is indexed, so an empty outline gives false for the first corner.
            if (tried == outline.size()) return false;
            const size_t next = edge + 1 == outline.size() ? 0 : edge + 1;
            if (DistanceToSegment(corner, outline[edge], outline[next]) <= distance) break;
            edge = next;
        }
    }
    return true;
}

// Counts the crossings to the right of the point; an odd number means inside. For (0.5, 0.5) in
// the unit square, the crossing at x = 1 counts and the one at x = 0 does not.
bool Contains(LoopView loop, const Vector2& point) {
    bool isInside = false;
    ForEachEdge(loop, [&](const Vector2& p, const Vector2& q) {
        const std::optional<float> x = CrossingAt(p, q, point.y);
        if (x && point.x < *x) isInside = !isInside;
    });
    return isInside;
}

bool Contains(LoopsView loops, const Vector2& point) {
    bool isInside = false;
    // Inside both an outer loop and its hole, the two answers cancel out. The order and winding of
    // the loops don't matter.
    for (const Loop& loop : loops) isInside ^= Contains(loop, point);
    return isInside;
}

bool Encloses(LoopView outer, LoopView inner) {
    const auto off = std::find_if(inner.begin(), inner.end(),
                                  [&](const Vector2& corner) { return DistanceToOutline(corner, outer) > OnOutline; });
    // A single corner decides, so the answer holds for all of `inner` as long as the two outlines
    // don't cross.
    return off != inner.end() && Contains(outer, *off);
}

std::optional<Vector2> Intersect(const Vector2& pointA, const Vector2& directionA, const Vector2& pointB,
                                 const Vector2& directionB) {
    const float cross = Cross(directionA, directionB);
    if (std::abs(cross) < MinCross) return std::nullopt;
    // The quotient is how many times `directionA` leads from `pointA` to the crossing. From (0, 0)
    // along (1, 0), with the other line through (2, 1) along (0, 1), it is 2 / 1, which gives (2,
    // 0).
    return pointA + directionA * (Cross(pointB - pointA, directionB) / cross);
}

bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    // A product is negative when the two ends lie strictly on opposite sides of the other line; an
    // end on the line makes it zero.
    return Side(a, b, c) * Side(a, b, d) < 0.0f && Side(c, d, a) * Side(c, d, b) < 0.0f;
}

bool IsSimple(LoopView loop) {
    const size_t count = loop.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t end = i == 0 ? count - 1 : count;  // the last edge adjoins the first
        // Starts two edges on, because neighbours share a corner. With four corners this leaves
        // the pairs 0–2 and 1–3.
        for (size_t k = i + 2; k < end; ++k) {
            if (SegmentsCross(loop[i], loop[i + 1], loop[k], loop[(k + 1) % count])) return false;
        }
    }
    return true;
}

bool IsFillable(LoopView loop) {
    // A NaN fails the comparison, so it is rejected along with infinities.
    return loop.size() >= 3 && std::all_of(loop.begin(), loop.end(), [](const Vector2& point) {
               return std::abs(point.x) <= MaxCoordinate && std::abs(point.y) <= MaxCoordinate;
           });
}

}  // namespace omvira::PolygonMath
