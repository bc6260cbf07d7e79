/*
 * Simplifies traced loops, squares them to the room's axes and stores them in the caller's
 * `SurfaceShape` if they differ enough from the ones there. Both forms are at hand: if the squared
 * loops no longer fit together, the simplified ones in `shape.scanned` are used. The shape carries
 * the drawn loops, their yaw and a count of pending changes from one build to the next, so each
 * surface needs its own.
 */
#include "omvira/model/surfaces/OutlineFinder.h"

#include "omvira/geometry/MinAreaRectangle.h"
#include "omvira/geometry/PolygonMath.h"
#include "omvira/geometry/RoomAxes.h"

namespace omvira {
namespace {

void ReplaceByRectangleIfNearlyOne(Loop& loop, float yaw) {
    const float area = PolygonMath::SignedArea(loop);
    // Holes have negative area and stay as they are. An outline whose rectangle measures 1 m by
    // 0.6 m becomes that rectangle from 0.51 m² on.
    if (area <= 0.0f) return;
    const std::optional<OrientedRectangle> fit = MinAreaRectangle::Fit(loop, yaw);
    if (!fit || area < OutlineFinder::RectangleFill * fit->size.x * fit->size.y) return;

    const YawAxes axes = AxesOf(fit->yaw);
    const Vector2 x = axes.x * (fit->size.x * 0.5f);
    const Vector2 z = axes.z * (fit->size.y * 0.5f);
    loop = {fit->center - x - z, fit->center + x - z, fit->center + x + z, fit->center - x + z};
}

/// How many corners of `loop` lie inside the first other outer loop that holds any.
size_t CountInside(const Loop& loop, LoopsView loops) {
    for (const Loop& other : loops) {
        if (&other == &loop || PolygonMath::SignedArea(other) < 0.0f) continue;
        const size_t count = std::count_if(loop.begin(), loop.end(),
                                           [&](const Vector2& point) { return PolygonMath::Contains(other, point); });
        if (count > 0) return count;
    }
    return 0;
}

bool IsSame(LoopsView outlines, LoopsView before, float distance) {
    // Loops are paired by position, so a different number of loops is a change. Nearness is tested
    // both ways because a small loop can lie near a larger one that strays far from it.
    return std::equal(outlines.begin(), outlines.end(), before.begin(), before.end(),
                      [&](const Loop& a, const Loop& b) {
                          return PolygonMath::SignedArea(a) * PolygonMath::SignedArea(b) > 0.0f &&
                                 PolygonMath::LiesNear(a, b, distance) && PolygonMath::LiesNear(b, a, distance);
                      });
}

/// Not-a-number stands for no yaw.
bool IsSameYaw(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::abs(RoomAxes::Difference(a, b)) <= OutlineFinder::RedrawDegrees;
}

/// Whether the drawn loops stay in place of `outlines`. Counts the shape's pending builds.
bool Keeps(LoopsView outlines, SurfaceShape& shape, bool settle) {
    if (shape.loops.empty() || outlines.empty()) return false;
    if (IsSame(outlines, shape.loops, OutlineFinder::RedrawDistance)) {
        shape.pending = 0;
        // Even an unchanged outline is replaced when the new one has fewer corners.
        return CountCorners(outlines) >= shape.CornerCount();
    }
    if (settle || !IsSame(outlines, shape.loops, OutlineFinder::JumpDistance)) return false;
    // While `pending` goes to 1 and 2 the drawn loops stay; at 3 they are replaced.
    return ++shape.pending < OutlineFinder::PendingRedraws;
}

}  // namespace

void OutlineFinder::FindOutlines(LoopsView traced, const SurfaceBuildSettings& settings, SurfaceShape& shape) {
    pool.Recycle(shape.scanned);
    for (const Loop& loop : traced) {
        simplifier.Simplify(loop, settings.Tolerance(), simplified);
        if (!simplified.empty()) pool.AddTo(shape.scanned) = simplified;
    }

    for (const Loop& loop : shape.scanned) Tidy(loop, settings, pool.AddTo(candidates));
    const LoopsView outlines = FitTogether() ? candidates : shape.scanned;
    const float yaw = settings.hasRoomYaw ? settings.roomYaw : NotANumber;
    if (!IsSameYaw(yaw, shape.yaw) || !Keeps(outlines, shape, settings.settle)) {
        pool.Copy(outlines, shape.loops);
        shape.pending = 0;
        shape.yaw = yaw;
    }
    pool.Recycle(candidates);
}

void OutlineFinder::Tidy(const Loop& scanned, const SurfaceBuildSettings& settings, Loop& output) {
    if (!settings.hasRoomYaw || !snapper.Snap(scanned, settings.roomYaw, output)) output = scanned;
    if (!settings.isFloor) ReplaceByRectangleIfNearlyOne(output, settings.Yaw());
}

bool OutlineFinder::FitTogether() {
    // Backwards, so that a removal does not shift loops still to be visited. A hole is dropped
    // unless all its corners lie in one surface; a surface that lies partly in another makes the
    // whole squared set unusable.
    for (size_t i = candidates.size(); i-- > 0;) {
        const size_t inside = CountInside(candidates[i], candidates);
        if (inside == candidates[i].size()) continue;
        if (PolygonMath::SignedArea(candidates[i]) < 0.0f) {
            pool.Remove(candidates, i);
        } else if (inside > 0) {
            return false;
        }
    }
    return true;
}

}  // namespace omvira
