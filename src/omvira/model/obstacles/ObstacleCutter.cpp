#include "omvira/model/obstacles/ObstacleCutter.h"

#include "omvira/scan/map/ObstacleGrid.h"

namespace omvira {
namespace {

constexpr float HalfCell = MapCells::CellSize * 0.5f;

/// The width that a growing group of cells covers on one axis.
class Extent {
public:
    float Include(float center) {
        min = std::min(min, center);
        max = std::max(max, center);
        return max - min + MapCells::CellSize;
    }

private:
    float min = Infinity;
    float max = -Infinity;
};

}  // namespace

std::optional<size_t> ObstacleCutter::TryCut(const ObstacleGrid& grid, const OrientedRectangle& box,
                                             std::span<Vector2Int> cells) {
    const YawAxes axes = AxesOf(box.yaw);
    float bestArea = box.Area() * MaxCutArea;
    std::optional<size_t> best;
    for (const auto& [axis, across] : {std::pair(axes.x, axes.z), std::pair(axes.z, axes.x)}) {
        SortAlong(grid, cells, axis, across);
        if (const std::optional<size_t> cut = FindCut(bestArea)) {
            best = cut;
            std::transform(sorted.begin(), sorted.end(), cells.begin(),
                           [](const CutCell& entry) { return entry.cell; });
        }
    }
    return best;
}

void ObstacleCutter::SortAlong(const ObstacleGrid& grid, std::span<const Vector2Int> cells, const Vector2& axis,
                               const Vector2& across) {
    sorted.clear();
    for (const Vector2Int& cell : cells) {
        const Vector2 center = grid.CornerOf(cell.x, cell.y) + HalfCell;
        sorted.push_back({cell, Dot(axis, center), Dot(across, center)});
    }
    std::sort(sorted.begin(), sorted.end(), [](const CutCell& a, const CutCell& b) {
        return a.along != b.along ? a.along < b.along : a.across < b.across;
    });
}

std::optional<size_t> ObstacleCutter::FindCut(float& bestArea) {
    const size_t count = sorted.size();
    widthAfter.resize(count);
    Extent after;
    for (size_t i = count; i-- > 0;) widthAfter[i] = after.Include(sorted[i].across);

    std::optional<size_t> best;
    Extent before;
    for (size_t cut = 1; cut + MinCells <= count; ++cut) {
        const CutCell& last = sorted[cut - 1];
        const CutCell& next = sorted[cut];
        const float widthBefore = before.Include(last.across);
        if (cut < MinCells || next.along - last.along < HalfCell) continue;
        const float area = widthBefore * (last.along - sorted.front().along + MapCells::CellSize) +
                           (sorted.back().along - next.along + MapCells::CellSize) * widthAfter[cut];
        if (area < bestArea) {
            bestArea = area;
            best = cut;
        }
    }
    return best;
}

}  // namespace omvira
