#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "omvira/geometry/CellMask.h"
#include "omvira/model/obstacles/ObstacleCutter.h"
#include "omvira/model/obstacles/ObstacleTracker.h"

namespace omvira {

/// Turns the blocked cells of an obstacle grid into boxes that stand on the floor.
class ObstacleClusterer {
public:
    static constexpr size_t MinCells = ObstacleCutter::MinCells;  ///< a smaller group makes no box
    static constexpr float MinFill = 0.6f;        ///< share of its rectangle below which a group is tried for a cut
    static constexpr int MaxCuts = 3;             ///< how often the parts of a group are cut again
    static constexpr float MaxEmptyArea = 1.0f;   ///< m²; a poorly filled box with more is halved when no cut helps
    static constexpr float HollowFill = 0.25f;    ///< and so is one of any size that is filled less than this
    static constexpr float Padding = 0.025f;      ///< m on each side of a footprint
    static constexpr float MinHeight = 0.05f;     ///< m; lower boxes are dropped
    static constexpr float TopPercentile = 0.9f;  ///< of the cells' tops is the box's top
    static constexpr float LevelShare = 0.5f;     ///< of the cells that a surface level must cover to be the top

    /// The drawn height of a surface level by its id; not-a-number when there is no such level.
    using LevelHeight = std::function<float(int)>;

    /// Replaces `output`. Boxes lie along the axes of `yaw` where they can; `time` is the map's clock in seconds.
    void Cluster(const ObstacleGrid& grid, const LevelHeight& levelHeight, float floorHeight, float yaw, double time,
                 std::vector<ObstacleVolume>& output);

    /// Ids start again from 1.
    void Reset() { tracker.Reset(); }

private:
    using Cells = std::span<Vector2Int>;

    struct Room {
        const ObstacleGrid& grid;
        const LevelHeight& levelHeight;
        float floorHeight;
        float yaw;
    };

    struct LevelCells {
        int levelId = 0;
        int count = 0;
    };

    struct RowEnds {
        int first = std::numeric_limits<int>::max();
        int last = -1;
    };

    void Close(const ObstacleGrid& grid);

    /// Moves the cells connected with `start` from `closed` into `cells`.
    void Collect(const ObstacleGrid& grid, const Vector2Int& start, std::vector<Vector2Int>& cells);

    void AddBoxes(const Room& room, Cells part, int cuts, std::vector<ObstacleVolume>& output);

    /// Starts afresh with each connected group among `cells`.
    void AddGroups(const Room& room, Cells cells, std::vector<ObstacleVolume>& output);

    std::optional<OrientedRectangle> Fit(const Room& room, Cells part);
    void AddBox(const Room& room, Cells part, const OrientedRectangle& footprint, std::vector<ObstacleVolume>& output);

    /// The height below which nearly all of the cells end.
    std::optional<float> MeasureTop(const ObstacleGrid& grid, Cells part);

    /// The height of the surface level that covers most of the cells.
    std::optional<float> FindFlatTop(const Room& room, Cells part);

    ObstacleCutter cutter;
    ObstacleTracker tracker;
    CellMask closed;
    CellMask grown;
    std::vector<Vector2Int> component;
    std::vector<Vector2Int> group;
    std::vector<RowEnds> rowEnds;
    std::vector<Vector2> corners;
    std::vector<float> heights;
    std::vector<LevelCells> levelCells;
};

}  // namespace omvira
