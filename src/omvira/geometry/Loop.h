#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

/// An outline of (x, z) points in metres. It closes itself: the first point is not repeated at the end.
using Loop = std::vector<Vector2>;
using LoopView = std::span<const Vector2>;

/// Outer loops and their holes, together.
using LoopsView = std::span<const Loop>;

inline size_t CountCorners(LoopsView loops) {
    size_t count = 0;
    for (const Loop& loop : loops) count += loop.size();
    return count;
}

/// Calls `visit(previous, current)` for every edge, the closing edge first.
template <class Visit>
void ForEachEdge(LoopView loop, Visit visit) {
    if (loop.empty()) return;
    Vector2 previous = loop.back();
    for (const Vector2& current : loop) {
        visit(previous, current);
        previous = current;
    }
}

}  // namespace omvira
