#pragma once

#include <algorithm>
#include <vector>

#include "omvira/geometry/PolygonMath.h"

namespace omvira {

/// Receives runs of cells as `AddRun(row, first, last)`; both columns belong to the run.
template <class Sink>
concept IRowSink = requires(Sink& sink, int index) {
    sink.AddRun(index, index, index);
};

/// Turns loops into runs of the grid cells whose centres lie inside them, row by row and left to right.
/// `crossings` is the caller's scratch, so that nothing is allocated here.
namespace PolygonRaster {

/// Both ends belong to the range; it starts empty.
struct RowRange {
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
};

/// The rows that a loop can touch; none for a loop that is not `PolygonMath::IsFillable`.
RowRange GetRows(LoopView polygon, float cellSize);

/// Appends the x of every place where the outline crosses the line at `z`.
void AddCrossings(LoopView polygon, float z, std::vector<float>& crossings);

template <IRowSink Sink>
void AddRuns(int row, float cellSize, std::vector<float>& crossings, Sink& sink) {
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const int first = CeilToInt(crossings[i] / cellSize - 0.5f);
        const int last = FloorToInt(crossings[i + 1] / cellSize - 0.5f);
        if (first <= last) sink.AddRun(row, first, last);
    }
}

/// A loop that is not `PolygonMath::IsFillable` gives no run.
template <IRowSink Sink>
void FillRows(LoopView polygon, float cellSize, Sink& sink, std::vector<float>& crossings) {
    const RowRange rows = GetRows(polygon, cellSize);
    for (int row = rows.first; row <= rows.last; ++row) {
        crossings.clear();
        AddCrossings(polygon, (static_cast<float>(row) + 0.5f) * cellSize, crossings);
        AddRuns(row, cellSize, crossings, sink);
    }
}

/// Holes and overlaps are left out by the even-odd rule. Loops that are not `PolygonMath::IsFillable` are ignored.
template <IRowSink Sink>
void FillRows(LoopsView loops, float cellSize, Sink& sink, std::vector<float>& crossings) {
    RowRange rows;
    for (const Loop& loop : loops) {
        const RowRange own = GetRows(loop, cellSize);
        rows = {std::min(rows.first, own.first), std::max(rows.last, own.last)};
    }
    for (int row = rows.first; row <= rows.last; ++row) {
        const float z = (static_cast<float>(row) + 0.5f) * cellSize;
        crossings.clear();
        for (const Loop& loop : loops) {
            if (PolygonMath::IsFillable(loop)) AddCrossings(loop, z, crossings);
        }
        AddRuns(row, cellSize, crossings, sink);
    }
}

}  // namespace PolygonRaster
}  // namespace omvira
