/*
 * Turns the edges of a loop into lines, snaps those near a room axis, and rebuilds the corners
 * where neighbouring lines cross. `Snap` runs the steps in a fixed order: dents go first so that
 * the walls beside them become neighbours and can merge, and only then are corners computed. The
 * steps hand their work on through `lines` and `corners`, which are overwritten by each call. The
 * result is compared with the input loop before it is given out.
 */
#include "omvira/geometry/PolygonSnapper.h"

#include "omvira/geometry/PolygonMath.h"
#include "omvira/geometry/RoomAxes.h"
#include "omvira/geometry/YawAxes.h"

namespace omvira {
namespace {

constexpr float MinLength = 1e-5f;        ///< m; a shorter edge has no direction
constexpr float MinArea = 1e-6f;          ///< m²
constexpr float ParallelCosine = 0.985f;  ///< lines within about 10° would cross far away

template <class Ring>
auto& Before(Ring& ring, size_t index) {
    return ring[(index == 0 ? ring.size() : index) - 1];
}

template <class Ring>
auto& After(Ring& ring, size_t index) {
    return ring[index + 1 == ring.size() ? 0 : index + 1];
}

// For the last index this erases element 0 and shifts all the others, so indices and references
// into the ring are stale afterwards.
template <class Ring>
void RemoveAfter(Ring& ring, size_t index) {
    ring.erase(ring.begin() + (index + 1) % ring.size());
}

/// Offers each index to `tryRemove`, starting over after every removal, until none is taken or a triangle is left.
template <class Ring, class TryRemove>
void Shrink(const Ring& ring, TryRemove tryRemove) {
    // A removal creates new neighbours that may now qualify, hence the restart. `tryRemove` must
    // return true only when it has shortened the ring, or the loop would not end.
    for (size_t i = 0; ring.size() > 3 && i < ring.size();) i = tryRemove(i) ? 0 : i + 1;
}

}  // namespace

bool PolygonSnapper::Snap(LoopView loop, float yaw, Loop& output) {
    output.clear();
    if (!FindLines(loop, yaw) || lines.size() < 3) return false;
    DropDents();
    MergeParallel();
    FindCorners();
    DropShortEdges();
    // `output` is assigned only after this check, so a rejected result leaves it empty.
    if (!IsCloseTo(loop)) return false;
    output = corners;
    return true;
}

bool PolygonSnapper::AreOnOneLine(const Line& a, const Line& b) {
    // Lines that run in opposite directions do not count as one, even when they lie close
    // together, as the two faces of a thin wall do. The directions have length 1, so the cross
    // product is the distance across in metres.
    return a.axis != SnapAxis::None && a.axis == b.axis && Dot(a.direction, b.direction) >= 0.0f &&
           std::abs(Cross(a.direction, b.point - a.point)) <= MergeDistance;
}

bool PolygonSnapper::FindLines(LoopView loop, float yaw) {
    const YawAxes axes = AxesOf(yaw);
    bool hasSnapped = false;
    lines.clear();
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector2 edge = After(loop, i) - loop[i];
        const float length = Length(edge);
        if (length < MinLength) continue;

        Line line{(loop[i] + After(loop, i)) * 0.5f, edge / length, length};
        // The difference counts modulo 90°, so one test covers both axes. With a yaw of 30° an
        // edge heading 125° is 5° off and is turned to 120°, the x axis. It turns about its
        // middle, since `point` stays.
        if (std::abs(RoomAxes::Difference(RoomAxes::YawOf(edge), yaw)) <= SnapDegrees) {
            const Vector2 local = axes.ToLocal(line.direction);
            line.axis = std::abs(local.y) >= std::abs(local.x) ? SnapAxis::Z : SnapAxis::X;
            const Vector2 axis = line.axis == SnapAxis::Z ? axes.z : axes.x;
            // The sign keeps the edge running the way the loop does, which the merging and the
            // corner order rely on.
            line.direction = Dot(line.direction, axis) < 0.0f ? -axis : axis;
            hasSnapped = true;
        }
        lines.push_back(line);
    }
    return hasSnapped;
}

void PolygonSnapper::DropDents() {
    Shrink(lines, [&](size_t i) {
        const bool isDent = lines[i].length < MaxDent && AreOnOneLine(Before(lines, i), After(lines, i));
        if (isDent) lines.erase(lines.begin() + i);
        return isDent;
    });
}

void PolygonSnapper::MergeParallel() {
    Shrink(lines, [&](size_t i) {
        Line& line = lines[i];
        const Line& next = After(lines, i);
        if (!AreOnOneLine(line, next)) return false;
        // Weighting by length lets the longer edge decide: 3 m and 1 m edges that lie 0.04 m apart
        // merge 0.01 m from the longer one. The point must be computed before the length grows.
        line.point = (line.point * line.length + next.point * next.length) / (line.length + next.length);
        line.length += next.length;
        RemoveAfter(lines, i);
        return true;
    });
}

void PolygonSnapper::FindCorners() {
    corners.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& p = Before(lines, i);
        const Line& q = lines[i];
        const std::optional<Vector2> crossing = PolygonMath::Intersect(p.point, p.direction, q.point, q.direction);
        if (crossing && std::abs(Dot(p.direction, q.direction)) < ParallelCosine) {
            corners.push_back(*crossing);
            continue;
        }
        const Vector2 end = p.point + p.direction * (p.length * 0.5f);
        const Vector2 start = q.point - q.direction * (q.length * 0.5f);
        const Vector2 joint = (end + start) * 0.5f;
        corners.push_back(p.point + p.direction * Dot(joint - p.point, p.direction));
        corners.push_back(q.point + q.direction * Dot(joint - q.point, q.direction));
    }
}

void PolygonSnapper::DropShortEdges() {
    Shrink(corners, [&](size_t i) {
        if (Distance(corners[i], After(corners, i)) >= MinEdge) return false;
        corners[i] = (corners[i] + After(corners, i)) * 0.5f;
        RemoveAfter(corners, i);
        return true;
    });
}

bool PolygonSnapper::IsCloseTo(LoopView loop) const {
    const float before = PolygonMath::SignedArea(loop);
    const float after = PolygonMath::SignedArea(corners);
    // A product of zero or less means that the result has collapsed or its winding has flipped.
    if (std::abs(before) < MinArea || before * after <= 0.0f) return false;
    // A loop of 4 m² may come out between 3.4 and 4.6 m².
    if (std::abs(after - before) > MaxAreaChange * std::abs(before)) return false;
    return PolygonMath::LiesNear(corners, loop, MaxMove) && PolygonMath::IsSimple(corners);
}

}  // namespace omvira
