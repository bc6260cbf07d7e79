#pragma once

#include <optional>
#include <span>
#include <vector>

#include "omvira/scan/map/ObstacleVolume.h"
#include "omvira/scan/map/WallSegment.h"

namespace omvira {

class RoomAxes;
class SurfaceGrid;

/// The room's walls in map space, made from vertical AR planes and wall-like obstacle boxes. It also remembers
/// where the camera has been, which tells on what side of a wall the room lies. Lengths are in metres.
class WallModel {
public:
    static constexpr float MinPlaneHeight = 1.0f;    ///< a plane this tall is a wall
    static constexpr float MinTopAboveFloor = 1.5f;  ///< and so is one that reaches this high
    static constexpr float MinLength = 0.6f;
    static constexpr float MergeDegrees = 10.0f;
    static constexpr float MergeDistance = 0.15f;  ///< sideways
    static constexpr float MergeGap = 0.5f;        ///< along the walls
    static constexpr float SnapDegrees = 10.0f;
    static constexpr float CornerDistance = 0.4f;
    static constexpr float MaxCornerCosine = 0.5f;  ///< walls 60° to 120° apart make a corner
    static constexpr float HalfThickness = 0.05f;
    static constexpr float MaxDrawnHeight = 2.4f;
    static constexpr int KeepRedraws = 6;          ///< rebuilds that an obstacle wall outlives its box
    static constexpr float ShadowDepth = 3.0f;     ///< behind a wall, in which unconfirmed floor is blocked
    static constexpr float BothSidesShare = 0.2f;  ///< of the camera positions that may lie on a wall's outside
    static constexpr int MaxCameras = 256;
    static constexpr float CameraStep = 0.25f;      ///< between remembered camera positions
    static constexpr float CameraReach = 2.0f;      ///< beyond a wall's ends, in which they count for it
    static constexpr float CameraClearance = 0.2f;  ///< from a wall's line, in which they do not
    static constexpr float PlaneConfidence = 1.0f;

    /// The planes added between these two replace the earlier ones.
    void BeginPlanes();
    void EndPlanes();

    /// A plane that is degenerate, not finite or absurdly large or far is ignored.
    void AddPlane(std::span<const Vector3> outline, const Vector3& normal);

    /// Takes the boxes of kind `Wall`.
    void SetObstacleWalls(std::span<const ObstacleVolume> volumes);
    void ClearObstacleWalls() { obstacles.clear(); }

    /// Filters, merges, squares and joins the walls into `Segments`, and returns `Changed`.
    /// `roomYaw` is not-a-number while the room has none.
    bool Rebuild(float floorHeight, float roomYaw);

    [[nodiscard]] const std::vector<WallSegment>& Segments() const { return segments; }

    /// The last rebuild or clear changed the walls.
    [[nodiscard]] bool Changed() const { return changed; }

    /// Blocks the floor on each wall, and unconfirmed floor behind it.
    void MarkBlocked(SurfaceGrid& floorGrid) const;

    /// Whether a wall runs through this map cell.
    [[nodiscard]] bool Blocks(const Vector2Int& cell) const;

    /// Lets the walls vote on the room's axes, as they were found and before any squaring.
    void AddEdgesTo(RoomAxes& axes, float weight) const;

    void NoteCamera(const Vector2& position);

    /// +1 when the room lies left of the wall's direction, −1 when right; none when it was seen from both or neither.
    [[nodiscard]] std::optional<int> TryGetInside(const WallSegment& wall) const;

    void Clear();

    /// The one wall that two nearly collinear ones make.
    static std::optional<WallSegment> TryMerge(const WallSegment& a, const WallSegment& b);

private:
    struct ObstacleWall {
        WallSegment wall;
        int missed = 0;  ///< rebuilds for which its box has been gone
    };

    void Merge();
    bool MergeFirstPair();
    void Snap(float roomYaw);
    void CloseCorners();

    std::vector<WallSegment> planes;
    std::vector<ObstacleWall> obstacles;
    std::vector<WallSegment> segments;
    std::vector<WallSegment> before;
    std::vector<WallSegment> reading;
    std::vector<WallSegment> found;
    std::vector<Vector2> cameras;
    int nextCamera = 0;
    bool isReading = false;
    bool changed = false;
};

}  // namespace omvira
