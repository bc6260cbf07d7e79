/*
 * Walks the borders between set and clear cells and emits one point for each cell side it passes.
 * Trace scans the rows for sides where a new boundary can begin, TraceFrom drops those that face a
 * set cell or were already walked, and Follow goes round until it is back at its start. Follow
 * marks the sides in `visited`, which keeps the scan from tracing a boundary twice.
 */
#include "omvira/geometry/ContourTracer.h"

#include <array>

namespace omvira {
namespace {

enum Side { Bottom, Right, Top, Left, SideCount };

/// The direction in which each side is walked, with its cell on the left.
constexpr std::array<Vector2Int, SideCount> Step{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

/// The middle of each side, in cells from the cell's lower corner.
constexpr std::array<Vector2, SideCount> MiddleOf{{{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}}};

int Next(int side) {
    return (side + 1) % SideCount;
}

int Previous(int side) {
    return (side + SideCount - 1) % SideCount;
}

}  // namespace

struct ContourTracer::Window {
    MaskView mask;
    int width;
    int height;
    Vector2Int origin;

    [[nodiscard]] int IndexOf(const Vector2Int& cell) const { return cell.x + width * cell.y; }

    // The range test comes before the index: x = width would otherwise read the first cell of the
    // next row.
    [[nodiscard]] bool IsSet(const Vector2Int& cell) const {
        return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height && mask[IndexOf(cell)];
    }

    // The neighbour across a side lies in the direction of the side before it: for Bottom that is
    // Step[Left], (0, -1).
    [[nodiscard]] bool IsOutline(const Vector2Int& cell, int side) const { return !IsSet(cell + Step[Previous(side)]); }
};

void ContourTracer::Trace(MaskView mask, int width, int height, int originX, int originZ, std::vector<Loop>& loops) {
    Recycle(loops);
    visited.assign(static_cast<size_t>(width) * height, 0);
    const Window window{mask, width, height, {originX, originZ}};
    for (int z = 0; z < height; ++z) {
        ForEachRun(mask.subspan(width * z, width), true, [&](int start, int end) {
            // A boundary is first met under the first cell of a run, or on top of a cell below its hole.
            TraceFrom(window, {start, z}, Bottom, loops);
            for (int x = start; x < end; ++x) {
                if (window.IsOutline({x, z}, Top)) TraceFrom(window, {x, z}, Top, loops);
            }
        });
    }
}

void ContourTracer::TraceFrom(const Window& window, const Vector2Int& cell, int side, std::vector<Loop>& loops) {
    const bool isVisited = visited[window.IndexOf(cell)] & (1 << side);
    if (!isVisited && window.IsOutline(cell, side)) Follow(window, cell, side, pool.AddTo(loops));
}

void ContourTracer::Follow(const Window& window, const Vector2Int& start, int startSide, Loop& loop) {
    Vector2Int cell = start;
    int side = startSide;
    // Cell and side must both match the start, as a line one cell wide leads the walk through the
    // same cell twice.
    do {
        visited[window.IndexOf(cell)] |= 1 << side;
        loop.push_back((Vector2(window.origin + cell) + MiddleOf[side]) * cellSize);

        const Vector2Int ahead = cell + Step[side];
        const Vector2Int diagonal = ahead + Step[Previous(side)];
        // A clear cell ahead ends the straight stretch even when the diagonal is set, which keeps
        // regions that touch at a corner apart.
        if (!window.IsSet(ahead)) {
            side = Next(side);
        } else if (window.IsSet(diagonal)) {
            cell = diagonal;
            side = Previous(side);
        } else {
            cell = ahead;
        }
    } while (cell != start || side != startSide);
}

}  // namespace omvira
