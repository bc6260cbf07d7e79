#pragma once

#include <optional>
#include <vector>

#include "omvira/model/RoomModelBuilder.h"
#include "omvira/scan/MapFrame.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "omvira/scanner/SurfaceBindings.h"

namespace omvira {

class OmviraObject;

/// What the scans so far have learned of the room: its map, the model drawn from it, where both lie in the world,
/// and the content that stands on them. It answers in world space; `RoomScanner` explains the queries.
class ScannedRoom {
public:
    static constexpr float RaycastDistance = 20.0f;  ///< metres
    static constexpr float AdoptHeight = 0.1f;       ///< metres above or below a level at which a point is on it

    ScannedRoom();

    [[nodiscard]] RoomSurfaceMap& Map() { return map; }
    [[nodiscard]] const RoomSurfaceMap& Map() const { return map; }
    [[nodiscard]] RoomModelBuilder& Model() { return model; }
    [[nodiscard]] const RoomModelBuilder& Model() const { return model; }
    [[nodiscard]] MapFrame& Frame() { return mapFrame; }
    [[nodiscard]] const MapFrame& Frame() const { return mapFrame; }

    /// `seconds` have passed since the last rebuild. With `all`, no level is left for a later one.
    void Rebuild(float seconds, bool all, IRoomModelSink& sink);
    /// Forgets the map and the model. The frame stays, and so does the content, unbound.
    void Clear();
    /// Call it whenever the map root has moved.
    void RefreshWorldLists();

    [[nodiscard]] bool HasModel() const { return model.SurfaceArea() > 0.0f; }
    /// Of the drawn floor, also while it has no area yet; not-a-number without one.
    [[nodiscard]] float DrawnFloorHeight() const;
    [[nodiscard]] std::vector<Loop> FloorOutline() const;
    [[nodiscard]] const std::vector<ObstacleVolume>& Obstacles() const { return obstacles; }
    [[nodiscard]] const std::vector<WallSegment>& Walls() const { return walls; }
    [[nodiscard]] std::optional<SurfaceHit> TryGetHit(const Ray& worldRay) const;

    SurfaceHolder& CreateContentHolder(const Vector3& worldPosition, int levelId);
    void MoveBound(SurfaceHolder& holder, const SurfaceHit& hit);
    bool Adopt(OmviraObject& target);
    [[nodiscard]] int HolderCount() { return bindings.Count(); }

private:
    [[nodiscard]] const SurfaceLevel* LevelUnder(const Vector3& mapPoint) const;

    RoomSurfaceMap map;
    RoomModelBuilder model;
    MapFrame mapFrame;
    SurfaceBindings bindings;
    std::vector<ObstacleVolume> obstacles;
    std::vector<WallSegment> walls;
    Subscriptions levelChanges;
};

}  // namespace omvira
