/*
 * Groups the blocked cells of an obstacle grid and turns the groups into upright boxes on the
 * floor. A closed copy of the blocked mask is split into connected components; each gets a
 * rectangle and, while it fills that too poorly, is cut or halved and fitted again, until its
 * parts become boxes or are dropped. The splitting reorders spans of one shared cell list in place
 * and uses the mask again as scratch space, so calls on one object must not overlap. The finished
 * list goes to the tracker for ids.
 */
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

bool IsWallThin(const Vector2& size) {
    return std::min(size.x, size.y) <= WallMaxThickness;
}

ObstacleKind KindOf(float tall, const Vector2& size, bool hasFlatTop) {
    const float area = size.x * size.y;
    if (hasFlatTop && tall >= TableMinHeight && tall <= TableMaxHeight && area >= TableMinArea) {
        return ObstacleKind::Table;
    }
    if (hasFlatTop && tall >= SeatMinHeight && tall < TableMinHeight && area >= SeatMinArea && area <= SeatMaxArea) {
        return ObstacleKind::Seat;
    }
    const float length = std::max(size.x, size.y);
    if (tall >= WallMinHeight && IsWallThin(size) && length >= WallMinLength) return ObstacleKind::Wall;
    return ObstacleKind::Other;
}

/// Whether a box would stand mostly on free floor. No single cut tightens a ring of walls or a U of counters, and
/// their box would refuse every placement in the room.
bool IsHollow(const OrientedRectangle& footprint, float fill) {
    // With half of a 2.4 m² rectangle filled, 1.2 m² stay empty and it counts as hollow; with half
    // of 1.5 m² filled, only 0.75 m² are empty and it may stay one box.
    const float emptyArea = footprint.Area() * (1.0f - fill);
    return fill < ObstacleClusterer::HollowFill ||
           (fill < ObstacleClusterer::MinFill && emptyArea > ObstacleClusterer::MaxEmptyArea);
}

/// Calls `visit(index)` for the cells that are blocked themselves, as against those that only close a gap.
template <class Visit>
void ForEachBlocked(const ObstacleGrid& grid, std::span<const Vector2Int> cells, Visit visit) {
    for (const Vector2Int& cell : cells) {
        const int index = grid.IndexOf(cell.x, cell.y);
        if (grid.IsBlocked(index)) visit(index);
    }
}

// Divides by all cells, so those that only close a gap count as zero: 8 blocked cells of 0.9 among
// 10 give 0.72. `cells` must not be empty.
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
    // `Collect` clears the cell at `i` along with its component, so the search can go on from `i`
    // itself and meets no component twice.
    for (int i = FindCell(closed, 0, true); i < grid.CellCount(); i = FindCell(closed, i, true)) {
        Collect(grid, {i % grid.Width(), i / grid.Width()}, component);
        if (component.size() >= MinCells) AddBoxes(room, component, 0, output);
    }
    // Must come after the last box, since the tracker replaces its memory with exactly the boxes
    // it is given.
    tracker.Track(output, time);
}

// Closing bridges narrow gaps that would split one obstacle. The cells it adds count towards
// footprint and fill, but tops and levels are read from blocked cells only.
void ObstacleClusterer::Close(const ObstacleGrid& grid) {
    MarkCells(closed, grid.CellCount(), [&](int i) { return grid.IsBlocked(i); });
    grown.resize(closed.size());
    MaskMorphology::Close(closed, grid.Width(), grid.Depth(), {}, grown);
}

// A flood fill over all eight neighbours in which `cells` is also the queue. A cell is cleared
// when it is appended, not when its turn comes, or several neighbours would add it again.
void ObstacleClusterer::Collect(const ObstacleGrid& grid, const Vector2Int& start, std::vector<Vector2Int>& cells) {
    closed[grid.IndexOf(start.x, start.y)] = false;
    cells.assign(1, start);
    for (size_t next = 0; next < cells.size(); ++next) {
        const Vector2Int min = glm::max(cells[next] - 1, 0);
        const Vector2Int max = glm::min(cells[next] + 1, Vector2Int(grid.Width(), grid.Depth()) - 1);
        for (int z = min.y; z <= max.y; ++z) {
            uint8_t* row = &closed[grid.IndexOf(0, z)];
            for (int x = min.x; x <= max.x; ++x) {
                if (!row[x]) continue;
                row[x] = false;
                cells.emplace_back(x, z);
            }
        }
    }
}

void ObstacleClusterer::AddBoxes(const Room& room, Cells part, int cuts, std::vector<ObstacleVolume>& output) {
    const std::optional<OrientedRectangle> footprint = Fit(room, part);
    if (!footprint) return;
    const float fill = static_cast<float>(part.size()) * MapCells::CellArea / footprint->Area();
    // Either side of a cut needs `MinCells`, so a group of fewer than 16 cells is not worth
    // trying.
    const bool isLoose = part.size() >= 2 * MinCells && fill < MinFill;

    // A wall that runs askew to the grid fills its box poorly, but cuts would leave pieces too short to count as
    // walls. So a strip is parted only at the gaps that earlier cuts may have left in it.
    const bool isStrip = IsWallThin(footprint->size);
    // `AddGroups` counts cuts from 0 again, so a strip that is still in one piece does not enter
    // this branch a second time.
    if (isLoose && isStrip && cuts > 0) return AddGroups(room, part, output);

    const bool mayCut = isLoose && !isStrip && cuts < MaxCuts;
    if (const auto cut = mayCut ? cutter.TryCut(room.grid, *footprint, part) : std::nullopt) {
        // `TryCut` has put the cells before the cut first. Each call reorders only its own span,
        // so the other part stays intact.
        AddBoxes(room, part.subspan(*cut), cuts + 1, output);
        AddBoxes(room, part.first(*cut), cuts + 1, output);
    } else if (IsHollow(*footprint, fill)) {
        // A half of a ring or a U can fall into separate pieces, so both halves are grouped anew
        // before they are fitted.
        const size_t middle = ObstacleCutter::Halve(room.grid, *footprint, part);
        AddGroups(room, part.subspan(middle), output);
        AddGroups(room, part.first(middle), output);
    } else {
        AddBox(room, part, *footprint, output);
    }
}

// Before the call, none of these cells is marked in `closed`. Marking just them keeps `Collect`
// from crossing into the rest of their component, which may lie right beside them.
void ObstacleClusterer::AddGroups(const Room& room, Cells cells, std::vector<ObstacleVolume>& output) {
    const auto closedAt = [&](const Vector2Int& cell) -> uint8_t& { return closed[room.grid.IndexOf(cell.x, cell.y)]; };
    while (!cells.empty()) {
        for (const Vector2Int& cell : cells) closedAt(cell) = true;
        Collect(room.grid, cells.front(), group);
        // `Collect` has unmarked the group, so the partition moves it to the front and what is
        // still marked behind it.
        const Cells rest(std::partition(cells.begin(), cells.end(), std::not_fn(closedAt)), cells.end());
        for (const Vector2Int& cell : rest) closedAt(cell) = false;
        // The span is taken from `cells`, not from `group`, because a nested `AddGroups`
        // overwrites `group`.
        if (group.size() >= MinCells) AddBoxes(room, cells.first(group.size()), 0, output);
        cells = rest;
    }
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
        // A row without cells keeps its initial ends, where `first` is greater than `last`.
        if (first > last) continue;
        const Vector2 min = room.grid.CornerOf(first, z);
        // `CornerOf` gives a cell's lower corner, so one cell size is added to reach the far edge
        // of the last cell.
        const Vector2 max = room.grid.CornerOf(last, z) + MapCells::CellSize;
        corners.insert(corners.end(), {min, {max.x, min.y}, max, {min.x, max.y}});
    }
    return MinAreaRectangle::Fit(corners, room.yaw);
}

void ObstacleClusterer::AddBox(const Room& room, Cells part, const OrientedRectangle& footprint,
                               std::vector<ObstacleVolume>& output) {
    // Without any measured top there is no box, even if a level would supply a height.
    const std::optional<float> measuredTop = MeasureTop(room.grid, part);
    if (!measuredTop) return;
    const std::optional<float> flatTop = FindFlatTop(room, part);
    const float tall = flatTop.value_or(*measuredTop) - room.floorHeight;
    if (tall < MinHeight) return;
    // The padding goes into the stored size only. A wall 0.25 m thick is still classed by that and
    // stored as 0.3 m.
    output.push_back({.pose = {AtHeight(footprint.center, room.floorHeight), YawRotation(footprint.yaw)},
                      .size = AtHeight(footprint.size + 2.0f * Padding, tall),
                      .kind = KindOf(tall, footprint.size, flatTop.has_value()),
                      .confidence = MeanConfidence(room.grid, part)});
}

// Leaves out the highest tenth, so that a few stray cells do not raise the box. Of 25 tops it
// takes index 22, with two above it; of 8 it takes index 7, the highest. Tops that are not a
// number are skipped, as they would spoil the ordering.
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
        // The share is of all cells, gap closers included: in a part of 20, a level needs 10
        // blocked cells.
        if (static_cast<float>(count) < LevelShare * static_cast<float>(part.size())) continue;
        if (const float height = room.levelHeight(levelId); !std::isnan(height)) top = height;
    }
    return top;
}

}  // namespace omvira
