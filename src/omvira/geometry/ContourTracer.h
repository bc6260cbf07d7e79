#pragma once

#include <vector>

#include "omvira/geometry/CellMask.h"
#include "omvira/geometry/LoopPool.h"

namespace omvira {

/// Traces the boundaries of a mask's set cells through the middles of their sides: counter-clockwise around
/// regions, clockwise around holes. Cells that touch only at a corner lie in different regions.
class ContourTracer {
public:
    /// `size` in metres.
    explicit ContourTracer(float size) : cellSize(size) {}

    /// Replaces `loops` by one loop for each boundary. The origin is the map cell of the mask's cell (0, 0), and
    /// what lies outside the mask counts as clear.
    void Trace(MaskView mask, int width, int height, int originX, int originZ, std::vector<Loop>& loops);

    /// Empties `loops`, and keeps their storage for the next trace.
    void Recycle(std::vector<Loop>& loops) { pool.Recycle(loops); }

private:
    struct Window;

    /// Adds the boundary that runs along this side, if there is one and it is new.
    void TraceFrom(const Window& window, const Vector2Int& cell, int side, std::vector<Loop>& loops);
    void Follow(const Window& window, const Vector2Int& start, int startSide, Loop& loop);

    float cellSize;
    LoopPool pool;
    std::vector<uint8_t> visited;  ///< for each cell, one bit a side
};

}  // namespace omvira
