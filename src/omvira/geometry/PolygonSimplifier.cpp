/*
 * Thins a closed loop by cutting it at two far-apart corners into two open chains and reducing
 * each with a stack of index ranges instead of recursion. `Simplify` marks the two corners in
 * `keep`, `Reduce` adds marks, and a last pass copies the marked points in their old order. Both
 * buffers are refilled on every call, so one instance cannot serve two calls at once. `loop` must
 * not view `output`, which is emptied first.
 */
#include "omvira/geometry/PolygonSimplifier.h"

#include "omvira/geometry/PolygonMath.h"

namespace omvira {
namespace {

size_t FarthestFrom(LoopView loop, size_t index) {
    const auto isNearer = [origin = loop[index]](const Vector2& a, const Vector2& b) {
        return LengthSquared(a - origin) < LengthSquared(b - origin);
    };
    return std::max_element(loop.begin(), loop.end(), isNearer) - loop.begin();
}

}  // namespace

void PolygonSimplifier::Simplify(LoopView loop, float tolerance, Loop& output) {
    output.clear();
    if (loop.size() < 3) return;

    const size_t a = FarthestFrom(loop, 0);
    const size_t b = FarthestFrom(loop, a);
    // `std::minmax` returns references here, which hold because `a` and `b` are named locals. If
    // all points coincide, both are 0 and only one point is kept.
    const auto [from, to] = std::minmax(a, b);
    keep.assign(loop.size(), false);
    keep[from] = keep[to] = true;
    Reduce(loop, from, to, tolerance);
    // The second chain runs over the seam: with 6 points, `from` 1 and `to` 4 it covers 4 to 7,
    // where 6 and 7 stand for points 0 and 1.
    Reduce(loop, to, loop.size() + from, tolerance);

    for (size_t i = 0; i < loop.size(); ++i) {
        if (keep[i]) output.push_back(loop[i]);
    }
    if (output.size() < 3) output.clear();
}

void PolygonSimplifier::Reduce(LoopView loop, size_t from, size_t to, float tolerance) {
    const auto wrapped = [count = loop.size()](size_t index) { return index < count ? index : index - count; };
    ranges.assign(1, {from, to});
    while (!ranges.empty()) {
        const auto [start, end] = ranges.back();
        ranges.pop_back();

        size_t farthest = start;
        // Starting at the tolerance means that a point exactly that far away is still dropped.
        float largest = tolerance;
        for (size_t i = start + 1; i < end; ++i) {
            const float distance =
                PolygonMath::DistanceToSegment(loop[wrapped(i)], loop[wrapped(start)], loop[wrapped(end)]);
            if (distance > largest) {
                largest = distance;
                farthest = i;
            }
        }
        if (farthest == start) continue;
        keep[wrapped(farthest)] = true;
        ranges.emplace_back(start, farthest);
        ranges.emplace_back(farthest, end);
    }
}

}  // namespace omvira
