#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Ray.h"
#include "omvira/scan/map/FloorModel.h"
#include "omvira/scan/map/FrameCellSet.h"
#include "omvira/scan/map/LevelDiscovery.h"
#include "omvira/scan/map/ObstacleMap.h"
#include "omvira/scan/map/ObstacleVolume.h"
#include "omvira/scan/map/SurfaceHit.h"
#include "omvira/scan/map/WallModel.h"

namespace omvira {

class ScanFrame;

/// The map of a scanned room: its horizontal surfaces, its floor, what stands on it, and its walls.
/// All points, rays and heights are in map space, and lengths in metres.
/// Its work is spread over four sources: levels and priors, `…Integration`, `…Obstacles` and `…Raycast`.
class RoomSurfaceMap {
public:
    static constexpr float CellSize = MapCells::CellSize;
    static constexpr float HeightBinSize = 0.02f;

    static constexpr float MinRange = 0.3f;  ///< from the camera, for a point to count at all
    static constexpr float MaxRange = 4.5f;
    static constexpr float MinHitRange = 0.4f;  ///< for it to vote for a cell
    static constexpr float MaxHitRange = 3.5f;
    static constexpr float MinHeightRange = 0.5f;  ///< for it to give a height
    static constexpr float MaxHeightRange = 3.0f;
    static constexpr std::uint8_t MinConfidence = 128;  ///< of 255, for a hit
    static constexpr std::uint8_t HeightConfidence = 160;
    static constexpr std::uint8_t CarveConfidence = 180;

    static constexpr float LevelMergeDistance = 0.08f;    ///< heights closer than this belong to one level
    static constexpr float RefinedMergeDistance = 0.08f;  ///< the same, after their fusion
    static constexpr int MaxLevels = 12;
    static constexpr float TierMinArea = 1.5f;  ///< m²
    static constexpr float TierMaxHeight = 0.4f;

    RoomSurfaceMap();

    static Vector2Int CellOf(float x, float z) { return MapCells::CellOf(x, z); }
    static int HeightBinOf(float y) { return FloorToInt(y / HeightBinSize); }

    /// Turns a frame's points into evidence. A frame without points, or whose pose is not plausible, is ignored.
    void Integrate(const ScanFrame& frame);

    /// The horizontal AR planes added between these two replace the earlier ones.
    void BeginPriors();
    void EndPriors();

    /// `polygon` holds (x, z) points. One that is degenerate, not finite or absurdly large or far is ignored.
    void AddPrior(float height, std::span<const Vector2> polygon);
    void ClearPriors();

    /// Set while the frames come from depth: an AR plane alone then shows no raised surface.
    [[nodiscard]] bool PriorsNeedConfirmation() const { return priorsNeedConfirmation; }
    void SetPriorsNeedConfirmation(bool value);

    /// The nearest shown surface along the ray, blocked or not. On a miss (no `HasLevel`) the result still holds
    /// the point where the ray meets the floor's plane, and whether that lies behind a wall or under an obstacle.
    [[nodiscard]] SurfaceHit Raycast(const Ray& ray, float maxDistance) const;

    /// Only a hit on which something may be placed.
    [[nodiscard]] std::optional<SurfaceHit> TryRaycastFree(const Ray& ray, float maxDistance) const;

    /// In the order of their creation.
    [[nodiscard]] const SurfaceLevels& Levels() const { return levels; }
    [[nodiscard]] SurfaceLevel* FindLevel(int id) const;

    /// The level nearest to `height` and nearer than `maxDistance`, hidden ones included.
    [[nodiscard]] SurfaceLevel* NearestLevel(float height, float maxDistance) const;

    /// The level that `height` belongs to, made if there is none.
    SurfaceLevel& EnsureLevel(float height);

    /// Makes a level the trusted floor; false when there is no such level.
    bool SetFloor(int levelId);

    /// The floor's drawn height. Without a floor: that of the lowest level that shows `minArea`, or else anything.
    [[nodiscard]] std::optional<float> FloorHeight(float minArea) const;

    /// A large, low level, such as a stage: it is walked on, and no obstacle.
    [[nodiscard]] bool IsTier(const SurfaceLevel& level) const;
    [[nodiscard]] bool LiesOnTier(float height, float tolerance) const;

    /// True when any level's drawn height changed.
    bool UpdateDrawnHeights(float seconds);

    /// After a small jump of the map frame: lets the heights follow the new samples quickly.
    void NoteMapMoved();

    /// Forgets the room. The switches stay, and level ids go on counting.
    void Clear();

    [[nodiscard]] FloorModel& Floor() { return floor; }
    [[nodiscard]] const FloorModel& Floor() const { return floor; }
    [[nodiscard]] omvira::FloorState FloorState() const { return floor.State(); }
    [[nodiscard]] ObstacleMap& Obstacles() { return obstacles; }
    [[nodiscard]] const ObstacleMap& Obstacles() const { return obstacles; }
    [[nodiscard]] WallModel& Walls() { return walls; }
    [[nodiscard]] const WallModel& Walls() const { return walls; }

    /// The obstacle boxes, which the model builder fills.
    [[nodiscard]] std::vector<ObstacleVolume>& Volumes() { return volumes; }
    [[nodiscard]] const std::vector<ObstacleVolume>& Volumes() const { return volumes; }

    [[nodiscard]] bool DetectObstacles() const { return detectObstacles; }
    void SetDetectObstacles(bool value) { detectObstacles = value; }
    [[nodiscard]] bool DetectWalls() const { return detectWalls; }
    void SetDetectWalls(bool value) { detectWalls = value; }

    /// The time of the last frame, in seconds. It never runs backwards.
    [[nodiscard]] double Clock() const { return clock; }
    [[nodiscard]] int FramesIntegrated() const { return framesIntegrated; }

    /// The last frame's points that were seen through confirmed floor.
    [[nodiscard]] int Reflections() const { return reflections; }

    /// The last frame's points that lay deeper below the camera than any floor.
    [[nodiscard]] int Implausible() const { return implausible; }

    /// The m² that have had a vote, on any level.
    [[nodiscard]] float CheckedArea() const { return static_cast<float>(checkedCount) * CellSize * CellSize; }

    /// The id of the level that is gone, and that of the level that absorbed it.
    Event<int, int> LevelMerged;
    Event<int> LevelRemoved;

private:
    enum PointFlag : std::uint8_t {
        Usable = 1,
        Clipped = 2,  ///< it lay below the trusted floor, and was moved to where its ray crosses the floor
        CanHit = 4,
        CanHeight = 8,
        CanCarve = 16,
        Reflection = 32,  ///< clipped onto confirmed floor
    };

    /// A point of the frame being integrated.
    struct Point {
        Vector3 position;
        float distance = 0.0f;  ///< from the camera
        Vector2Int cell;
        std::uint8_t flags = 0;

        [[nodiscard]] bool Is(PointFlag flag) const { return (flags & flag) != 0; }
    };

    static constexpr int NoLevel = -1;  ///< an index into `levels`

    /// What one frame says about one cell of one level.
    struct Vote {
        SurfaceLevel* level = nullptr;
        Vector2Int cell;
        int hits = 0;
        int misses = 0;
        bool weak = false;
    };

    void ClassifyPoints(const ScanFrame& frame, float weight);
    Point ClipToFloor(const ScanFrame& frame, int index, float weight);
    void RefineHeights(const ScanFrame& frame, float weight);
    void DiscoverLevels();
    void CollectVotes(const Vector3& origin, float weight);
    [[nodiscard]] int IndexOf(const SurfaceLevel* level) const;
    [[nodiscard]] int LevelHitBy(float y, float tolerance) const;
    void Carve(const Vector3& origin, const Point& point, int trustedFloor);
    Vote& VoteOf(int levelIndex, const Vector2Int& cell);
    void ApplyVotes(float hitWeight, float frameWeight);
    void MarkChecked(const Vector2Int& cell);

    void UpdateObstacles(const ScanFrame& frame, float weight);
    void VoteObstacles(const ScanFrame& frame);
    void TraceOverObstacles(const Vector3& origin, const Vector3& end, float floorHeight);

    [[nodiscard]] float PriorWeightOf(const SurfaceLevel& level) const;
    void UpdatePriorWeights();
    void MergeCloseLevels();
    bool MergeFirstPair();
    void PruneLevels();
    [[nodiscard]] bool IsProtected(const SurfaceLevel& level) const;
    std::unique_ptr<SurfaceLevel> TakeLevelAt(std::size_t index);
    void RemoveLevelAt(std::size_t index);

    [[nodiscard]] SurfaceHit MissOf(const Ray& ray, float maxDistance) const;
    [[nodiscard]] bool IsBehindWall(const Ray& ray, float distance) const;
    [[nodiscard]] bool IsBehindObstacle(const Ray& ray, float distance, const Vector3& hit) const;
    [[nodiscard]] bool IsOnBlockedFloor(const Vector3& floorPoint) const;

    SurfaceLevels levels;
    FloorModel floor;
    ObstacleMap obstacles;
    WallModel walls;
    std::vector<ObstacleVolume> volumes;
    HeightHistogram heights;
    LevelDiscovery discovery;
    ChunkMap<std::bitset<SurfaceChunk::CellCount>> checkedCells;
    int checkedCount = 0;

    /// The floor level that the obstacle evidence belongs to.
    Ref<SurfaceLevel> obstacleFloor;

    std::vector<Point> points;
    FlatMap<Vote> votes;
    FrameCellSet frameCells;
    std::vector<float> crossings;

    double clock = 0.0;
    int nextLevelId = 0;
    int framesIntegrated = 0;
    int reflections = 0;
    int implausible = 0;
    bool priorsNeedConfirmation = true;
    bool inPriorBatch = false;
    bool detectObstacles = true;
    bool detectWalls = true;
};

}  // namespace omvira
