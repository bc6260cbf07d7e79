#pragma once

#include <vector>

#include "omvira/geometry/Loop.h"

namespace omvira {

/// The outline of one level, remembered from one build to the next so that it does not flicker.
struct SurfaceShape {
    std::vector<Loop> scanned;  ///< as last traced and simplified, before any squaring
    std::vector<Loop> loops;    ///< as drawn: counter-clockwise around the surface, clockwise around its holes
    int pending = 0;            ///< builds in a row that have asked for a slightly different outline
    float yaw = NotANumber;     ///< the room yaw that `loops` were squared to, if any

    [[nodiscard]] size_t CornerCount() const { return CountCorners(loops); }
    void Clear() { *this = {}; }
};

}  // namespace omvira
