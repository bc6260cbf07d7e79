#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "omvira/geometry/Loop.h"

namespace omvira {

/// Thins loops by the Douglas–Peucker rule.
class PolygonSimplifier {
public:
    /// No dropped point lies farther than `tolerance` (m) from the result, which is empty when no area is left.
    void Simplify(LoopView loop, float tolerance, Loop& output);

private:
    /// `to` may lie beyond the end of the loop, and then counts on from its start.
    void Reduce(LoopView loop, size_t from, size_t to, float tolerance);

    std::vector<std::pair<size_t, size_t>> ranges;
    std::vector<uint8_t> keep;
};

}  // namespace omvira
