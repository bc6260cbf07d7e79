#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "omvira/geometry/RoomAxes.h"
#include "omvira/model/IRoomModelSink.h"
#include "omvira/model/obstacles/ObstacleClusterer.h"
#include "omvira/model/obstacles/ObstacleMeshData.h"
#include "omvira/model/surfaces/SurfaceMeshBuilder.h"
#include "omvira/model/surfaces/SurfaceRegionFilter.h"
#include "omvira/scan/map/ObstacleGrid.h"
#include "omvira/scan/map/SurfaceGrid.h"

namespace omvira {

class RoomSurfaceMap;
class SurfaceLevel;

/// Turns the live room map into what is drawn: surface outlines, the room's axes, obstacle boxes and walls.
class RoomModelBuilder {
public:
    static constexpr float MinFloorArea = 0.5f;   ///< m² that a level must show to stand in for an undecided floor
    static constexpr int MaxRedraws = 3;          ///< levels in a rebuild that is not full, the floor among them
    static constexpr float TierTolerance = 0.1f;  ///< m above a tier up to which obstacles are the tier itself
    static constexpr float MinObstacleLevelHeight = 0.15f;  ///< m above the floor from which a level is in the way
    static constexpr int64_t MaxObstacleCells = 1048576;
    static constexpr float WallWeight = 3.0f;  ///< of a wall's vote for the room's axes; an outline has 1

    /// Redraws a few dirty levels in turn, or with `all` every level, and writes the shown cells, the boxes and the
    /// walls back into the map. `seconds` have passed since the last rebuild. `sink` may be null.
    void Rebuild(RoomSurfaceMap& map, float seconds, bool all, IRoomModelSink* sink);

    /// How many levels are dirty and wait for a later rebuild.
    [[nodiscard]] static int Waiting(const RoomSurfaceMap& map);

    /// Fixes the axes at their estimate; the next rebuild then redraws outlines without holding on to old ones.
    void SettleAxes();

    /// The outline that a level was last drawn with; null when it has none. Valid until the next rebuild or reset.
    [[nodiscard]] const SurfaceShape* ShapeOf(int levelId) const;

    void Reset();

    /// The height of the drawn floor in map space.
    [[nodiscard]] std::optional<float> DrawnFloor() const { return summary.drawnFloor; }
    [[nodiscard]] int SurfaceCount() const { return summary.surfaceCount; }
    [[nodiscard]] float SurfaceArea() const { return summary.surfaceArea; }

    /// What the last rebuild did.
    [[nodiscard]] int Redrawn() const { return summary.redrawn; }
    [[nodiscard]] bool ObstaclesChanged() const { return summary.obstaclesChanged; }
    [[nodiscard]] bool WallsChanged() const { return summary.wallsChanged; }

    [[nodiscard]] float RoomYaw() const { return axes.Yaw(); }
    [[nodiscard]] RoomAxes& Axes() { return axes; }
    [[nodiscard]] const RoomAxes& Axes() const { return axes; }

    /// Lets another source vote in each estimate of the room's axes.
    void SetMoreEdges(std::function<void(RoomAxes&)> addEdges) { moreEdges = std::move(addEdges); }

private:
    struct Summary {
        std::optional<float> drawnFloor;
        int surfaceCount = 0;
        float surfaceArea = 0.0f;
        int redrawn = 0;
        bool obstaclesChanged = false;
        bool wallsChanged = false;
    };

    void DrawRaisedLevels(RoomSurfaceMap& map, bool all, IRoomModelSink* sink);
    void DrawFloor(RoomSurfaceMap& map, bool all, IRoomModelSink* sink);
    void DrawLevel(RoomSurfaceMap& map, SurfaceLevel& level, IRoomModelSink* sink);
    void BuildMeshes(const SurfaceLevel& level, const IRoomModelSink* sink);
    void MarkFloorCells(const RoomSurfaceMap& map, const SurfaceLevel& floor);
    void TotalSurfaces(const RoomSurfaceMap& map);
    void FindRoomAxes(const RoomSurfaceMap& map);
    void FindObstacles(RoomSurfaceMap& map);
    bool FillObstacleGrid(const RoomSurfaceMap& map, const SurfaceLevel& floor);
    void FindWalls(RoomSurfaceMap& map);
    void ShowObstacles(const RoomSurfaceMap& map, IRoomModelSink& sink);
    void ShowWalls(const RoomSurfaceMap& map, IRoomModelSink& sink);
    void PlaceLevels(const RoomSurfaceMap& map, IRoomModelSink& sink) const;

    SurfaceGrid grid;
    SurfaceRegionFilter filter;
    SurfaceMeshBuilder builder;
    SurfaceMeshData meshData;
    std::vector<int> levelIds;

    ObstacleGrid obstacleGrid;
    ObstacleClusterer clusterer;
    ObstacleMeshData obstacleMesh;
    ObstacleMeshData wallMesh;
    std::vector<ObstacleVolume> boxes;
    std::vector<ObstacleVolume> before;

    std::map<int, SurfaceShape> shapes;
    RoomAxes axes;
    std::function<void(RoomAxes&)> moreEdges;
    Summary summary;
    bool settle = false;
    int nextLevel = 0;
    int lastDrawn = 0;
    int obstacleVersion = -1;
};

}  // namespace omvira
