/*
 * Looks for the straight cut that lets two rectangles replace one with less area. The cells are
 * sorted into narrow slices along an axis of the box, running bounds from both ends give the area
 * on either side of each slice border, and the winning order is written back into the caller's
 * span. `SliceAlong`, `FindCut` and `SortInto` hand over their results in members, so they must
 * run in that order.
 */
#include "omvira/model/obstacles/ObstacleCutter.h"

#include <algorithm>

#include "omvira/scan/map/ObstacleGrid.h"

namespace omvira {
namespace {

constexpr float HalfCell = MapCells::CellSize * 0.5f;
constexpr float MinGap = HalfCell;  ///< m between the centres of the cells on either side of a cut
// Half the gap, so that centres `MinGap` apart fall into different slices and no permitted cut
// lies inside one.
constexpr float SliceWidth = MinGap * 0.5f;

Vector2 CenterOf(const ObstacleGrid& grid, const Vector2Int& cell) {
    return grid.CornerOf(cell.x, cell.y) + HalfCell;
}

}  // namespace

void ObstacleCutter::Slice::Include(const Slice& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
    count += other.count;
}

float ObstacleCutter::Slice::Area() const {
    const Vector2 size = max - min + MapCells::CellSize;
    return size.x * size.y;
}

std::optional<size_t> ObstacleCutter::TryCut(const ObstacleGrid& grid, const OrientedRectangle& box,
                                             std::span<Vector2Int> cells) {
    const YawAxes axes = AxesOf(box.yaw);
    float bestArea = box.Area() * MaxCutArea;
    std::optional<size_t> best;
    // The second pass swaps the axes to cut the other way. It has to beat the area of the first,
    // and otherwise the cells keep the first pass's order, which the returned count refers to.
    for (const YawAxes& pass : {axes, YawAxes{axes.z, axes.x}}) {
        SliceAlong(grid, cells, pass);
        if (const std::optional<size_t> cut = FindCut(bestArea)) {
            best = cut;
            SortInto(cells);
        }
    }
    return best;
}

size_t ObstacleCutter::Halve(const ObstacleGrid& grid, const OrientedRectangle& box, std::span<Vector2Int> cells) {
    const YawAxes axes = AxesOf(box.yaw);
    const Vector2 along = box.size.x >= box.size.y ? axes.x : axes.z;
    const auto isBefore = [&](const Vector2Int& cell) { return Dot(along, CenterOf(grid, cell) - box.center) < 0.0f; };
    return std::partition(cells.begin(), cells.end(), isBefore) - cells.begin();
}

void ObstacleCutter::SliceAlong(const ObstacleGrid& grid, std::span<const Vector2Int> cells, const YawAxes& axes) {
    cutCells.resize(cells.size());
    float start = Infinity;
    for (size_t i = 0; i < cells.size(); ++i) {
        cutCells[i] = {cells[i], axes.ToLocal(CenterOf(grid, cells[i]))};
        start = std::min(start, cutCells[i].center.x);
    }
    slices.clear();
    for (CutCell& entry : cutCells) {
        entry.slice = ToInt((entry.center.x - start) / SliceWidth);
        if (entry.slice >= std::ssize(slices)) slices.resize(entry.slice + 1);
        slices[entry.slice].Include({entry.center, entry.center, 1});
    }
}

std::optional<size_t> ObstacleCutter::FindCut(float& bestArea) {
    rests = slices;
    // Runs backwards so that each entry gathers everything behind it. Empty slices change nothing,
    // as their bounds are infinite the wrong way round.
    for (size_t i = rests.size(); i-- > 1;) rests[i - 1].Include(rests[i]);

    std::optional<size_t> best;
    Slice before;
    for (size_t i = 1; i < slices.size(); ++i) {
        before.Include(slices[i - 1]);
        const Slice& after = rests[i];
        if (before.count < MinCells || after.count < MinCells || after.min.x - before.max.x < MinGap) continue;
        // An L with arms 0.5 m wide in a box of 2 by 2 m starts from a limit of 3.996 m²; a cut
        // beside one arm leaves 1 + 0.75 = 1.75 m² and wins.
        if (const float area = before.Area() + after.Area(); area < bestArea) {
            bestArea = area;
            best = before.count;
        }
    }
    return best;
}

void ObstacleCutter::SortInto(std::span<Vector2Int> cells) {
    nextPlaces.clear();
    // The cells that are not in a slice's rest come before it: slices of 3, 0 and 5 cells have
    // rests of 8, 5 and 5 and start at 0, 3 and 3.
    for (const Slice& rest : rests) nextPlaces.push_back(cells.size() - rest.count);
    for (const CutCell& entry : cutCells) cells[nextPlaces[entry.slice]++] = entry.cell;
}

}  // namespace omvira
