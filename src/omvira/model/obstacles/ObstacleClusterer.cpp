#include "omvira/model/obstacles/ObstacleClusterer.h"

#include "omvira/geometry/MaskMorphology.h"
#include "omvira/scan/map/ObstacleGrid.h"

namespace omvira {
namespace {

// In metres and m².
constexpr float TableMinHeight = 0.55f;
constexpr float TableMaxHeight = 1.2f;
constexpr float TableMinArea = 0.3f;
constexpr float SeatMinHeight = 0.3f;
constexpr float SeatMinArea = 0.08f;
constexpr float SeatMaxArea = 0.5f;
constexpr float WallMinHeight = 1.5f;
constexpr float WallMaxThickness = 0.25f;
constexpr float WallMinLength = 1.0f;

ObstacleKind KindOf(float tall, const Vector2& size, bool hasFlatTop) {
    const float area = size.x * size.y;
    if (hasFlatTop && tall >= TableMinHeight && tall <= TableMaxHeight && area >= TableMinArea) {
        return ObstacleKind::Table;
    }
    if (hasFlatTop && tall >= SeatMinHeight && tall < TableMinHeight && area >= SeatMinArea && area <= SeatMaxArea) {
        return ObstacleKind::Seat;
    }
    const auto [thickness, length] = std::minmax(size.x, size.y);
    if (tall >= WallMinHeight && thickness <= WallMaxThickness && length >= WallMinLength) return ObstacleKind::Wall;
    return ObstacleKind::Other;
}

/// Calls `visit(index)` for the cells that are blocked themselves, as against those that only close a gap.
template <class Visit>
void ForEachBlocked(const ObstacleGrid& grid, std::span<const Vector2Int> cells, Visit visit) {
    for (const Vector2Int& cell : cells) {
        const int index = grid.IndexOf(cell.x, cell.y);
        if (grid.IsBlocked(index)) visit(index);
    }
}

float MeanConfidence(const ObstacleGrid& grid, std::span<const Vector2Int> cells) {
    float sum = 0.0f;
    ForEachBlocked(grid, cells, [&](int index) { sum += grid.ConfidenceAt(index); });
    return Clamp01(sum / static_cast<float>(cells.size()));
}

}  // namespace

void ObstacleClusterer::Cluster(const ObstacleGrid& grid, const LevelHeight& levelHeight, float floorHeight, float yaw,
                                double time, std::vector<ObstacleVolume>& output) {
    const Room room{grid, levelHeight, floorHeight, yaw};
    output.clear();
    Close(grid);
    for (int i = FindCell(closed, 0, true); i < grid.CellCount(); i = FindCell(closed, i, true)) {
        Collect(grid, {i % grid.Width(), i / grid.Width()});
        if (component.size() >= MinCells) AddBoxes(room, component, 0, output);
    }
    tracker.Track(output, time);
}

void ObstacleClusterer::Close(const ObstacleGrid& grid) {
    MarkCells(closed, grid.CellCount(), [&](int i) { return grid.IsBlocked(i); });
    grown.resize(closed.size());
    MaskMorphology::Close(closed, grid.Width(), grid.Depth(), {}, grown);
}

void ObstacleClusterer::Collect(const ObstacleGrid& grid, const Vector2Int& start) {
    closed[grid.IndexOf(start.x, start.y)] = false;
    component.assign(1, start);
    for (size_t next = 0; next < component.size(); ++next) {
        const Vector2Int min = glm::max(component[next] - 1, 0);
        const Vector2Int max = glm::min(component[next] + 1, Vector2Int(grid.Width(), grid.Depth()) - 1);
        for (int z = min.y; z <= max.y; ++z) {
            uint8_t* row = &closed[grid.IndexOf(0, z)];
            for (int x = min.x; x <= max.x; ++x) {
                if (!row[x]) continue;
                row[x] = false;
                component.emplace_back(x, z);
            }
        }
    }
}

void ObstacleClusterer::AddBoxes(const Room& room, Cells part, int cuts, std::vector<ObstacleVolume>& output) {
    const std::optional<OrientedRectangle> footprint = Fit(room, part);
    if (!footprint) return;
    const float fill = static_cast<float>(part.size()) * MapCells::CellArea / footprint->Area();
    if (part.size() >= 2 * MinCells && cuts < MaxCuts && fill < MinFill) {
        if (const std::optional<size_t> cut = cutter.TryCut(room.grid, *footprint, part)) {
            AddBoxes(room, part.subspan(*cut), cuts + 1, output);
            AddBoxes(room, part.first(*cut), cuts + 1, output);
            return;
        }
    }
    AddBox(room, part, *footprint, output);
}

std::optional<OrientedRectangle> ObstacleClusterer::Fit(const Room& room, Cells part) {
    // Only the outer corners of each row can lie on the hull.
    rowEnds.assign(room.grid.Depth(), {});
    for (const Vector2Int& cell : part) {
        RowEnds& ends = rowEnds[cell.y];
        ends = {std::min(ends.first, cell.x), std::max(ends.last, cell.x)};
    }
    corners.clear();
    for (int z = 0; z < room.grid.Depth(); ++z) {
        const auto [first, last] = rowEnds[z];
        if (first > last) continue;
        const Vector2 min = room.grid.CornerOf(first, z);
        const Vector2 max = room.grid.CornerOf(last, z) + MapCells::CellSize;
        corners.insert(corners.end(), {min, {max.x, min.y}, max, {min.x, max.y}});
    }
    return MinAreaRectangle::Fit(corners, room.yaw);
}

void ObstacleClusterer::AddBox(const Room& room, Cells part, const OrientedRectangle& footprint,
                               std::vector<ObstacleVolume>& output) {
    const std::optional<float> measuredTop = MeasureTop(room.grid, part);
    if (!measuredTop) return;
    const std::optional<float> flatTop = FindFlatTop(room, part);
    const float tall = flatTop.value_or(*measuredTop) - room.floorHeight;
    if (tall < MinHeight) return;
    output.push_back({.pose = {AtHeight(footprint.center, room.floorHeight), YawRotation(footprint.yaw)},
                      .size = AtHeight(footprint.size + 2.0f * Padding, tall),
                      .kind = KindOf(tall, footprint.size, flatTop.has_value()),
                      .confidence = MeanConfidence(room.grid, part)});
}

std::optional<float> ObstacleClusterer::MeasureTop(const ObstacleGrid& grid, Cells part) {
    heights.clear();
    ForEachBlocked(grid, part, [&](int index) {
        if (!std::isnan(grid.TopAt(index))) heights.push_back(grid.TopAt(index));
    });
    if (heights.empty()) return std::nullopt;
    const int count = static_cast<int>(heights.size());
    const auto top = heights.begin() + std::min(count - 1, FloorToInt(static_cast<float>(count) * TopPercentile));
    std::nth_element(heights.begin(), top, heights.end());
    return *top;
}

std::optional<float> ObstacleClusterer::FindFlatTop(const Room& room, Cells part) {
    levelCells.clear();
    ForEachBlocked(room.grid, part, [&](int index) {
        const int levelId = room.grid.LevelAt(index);
        if (levelId == ObstacleGrid::NoLevel) return;
        const auto known = std::find_if(levelCells.begin(), levelCells.end(),
                                        [&](const LevelCells& level) { return level.levelId == levelId; });
        if (known == levelCells.end()) {
            levelCells.push_back({levelId, 1});
        } else {
            ++known->count;
        }
    });

    std::optional<float> top;
    for (const auto& [levelId, count] : levelCells) {
        if (static_cast<float>(count) < LevelShare * static_cast<float>(part.size())) continue;
        if (const float height = room.levelHeight(levelId); !std::isnan(height)) top = height;
    }
    return top;
}

}  // namespace omvira
