// How `RoomSurfaceMap` answers where a ray lands, and whether something may be placed there.

#include "omvira/scan/map/RoomSurfaceMap.h"

namespace omvira {

namespace {

constexpr float MinRaySlope = 0.0001f;
constexpr float FloorGuard = 0.02f;     ///< metres below the floor from which a level is not hit
constexpr float RefusalMargin = 0.02f;  ///< metres before the hit at which a wall or a box is in the way
constexpr float OnTopMargin = 0.03f;    ///< metres around a box's top that count as on it
constexpr float RefusalAge = 3.0f;      ///< seconds for which a box must have stood to refuse a placement
constexpr float RefusalConfidence = 0.5f;

struct Crossing {
    Vector3 point;
    float distance = 0.0f;
    int levelId = SurfaceHit::NoLevel;
};

/// Where the ray meets the level's drawn height, whether or not the level shows a cell there.
std::optional<Crossing> TryCross(const SurfaceLevel& level, const Ray& ray, float maxDistance) {
    if (std::abs(ray.direction.y) < MinRaySlope) return std::nullopt;
    const float distance = (level.DrawnHeight() - ray.origin.y) / ray.direction.y;
    if (!(distance > 0.0f && distance < maxDistance)) return std::nullopt;
    return Crossing{WithY(ray.GetPoint(distance), level.DrawnHeight()), distance, level.Id()};
}

/// The nearest shown cell along the ray.
std::optional<Crossing> RaycastSurfaces(const SurfaceLevels& levels, const FloorModel& floor, const Ray& ray,
                                        float maxDistance) {
    const float lowest = floor.Level() ? floor.DrawnHeight() - FloorGuard : -Infinity;
    std::optional<Crossing> nearest;
    for (const auto& level : levels) {
        if (!level->IsUsable() || level->DrawnHeight() < lowest) continue;
        const auto crossing = TryCross(*level, ray, nearest ? nearest->distance : maxDistance);
        if (crossing && level->IsShown(MapCells::CellOf(crossing->point))) nearest = crossing;
    }
    return nearest;
}

bool Refuses(const ObstacleVolume& box, const Ray& ray, float distance, const Vector3& hit) {
    if (box.age < RefusalAge || box.confidence < RefusalConfidence) return false;
    const auto entry = box.Raycast(ray);
    if (!entry) return false;
    const bool isOnTop = std::abs(hit.y - box.Top()) <= OnTopMargin && box.ContainsXZ(hit, OnTopMargin);
    return isOnTop ? box.kind == ObstacleKind::Seat : *entry < distance - RefusalMargin;
}

}  // namespace

SurfaceHit RoomSurfaceMap::Raycast(const Ray& ray, float maxDistance) const {
    const auto crossing = RaycastSurfaces(levels, floor, ray, maxDistance);
    if (!crossing) return MissOf(ray, maxDistance);

    SurfaceHit hit{.pose = {crossing->point}, .levelId = crossing->levelId};
    hit.behindWall = IsBehindWall(ray, crossing->distance);
    hit.blocked = hit.behindWall || IsBehindObstacle(ray, crossing->distance, crossing->point);
    return hit;
}

std::optional<SurfaceHit> RoomSurfaceMap::TryRaycastFree(const Ray& ray, float maxDistance) const {
    const SurfaceHit hit = Raycast(ray, maxDistance);
    return hit.HasLevel() && !hit.blocked ? std::optional(hit) : std::nullopt;
}

SurfaceHit RoomSurfaceMap::MissOf(const Ray& ray, float maxDistance) const {
    SurfaceHit miss;
    if (!floor.Level()) return miss;
    const auto crossing = TryCross(*floor.Level(), ray, maxDistance);
    if (!crossing) return miss;
    miss.pose.position = crossing->point;
    miss.behindWall = IsBehindWall(ray, crossing->distance);
    miss.blocked = miss.behindWall || IsOnBlockedFloor(crossing->point);
    return miss;
}

bool RoomSurfaceMap::IsBehindWall(const Ray& ray, float distance) const {
    const auto isInTheWay = [&](const WallSegment& wall) {
        return wall.Raycast(ray).value_or(Infinity) < distance - RefusalMargin;
    };
    return detectWalls && std::any_of(walls.Segments().begin(), walls.Segments().end(), isInTheWay);
}

bool RoomSurfaceMap::IsBehindObstacle(const Ray& ray, float distance, const Vector3& hit) const {
    return std::any_of(volumes.begin(), volumes.end(),
                       [&](const ObstacleVolume& box) { return Refuses(box, ray, distance, hit); });
}

bool RoomSurfaceMap::IsOnBlockedFloor(const Vector3& floorPoint) const {
    const Vector2Int cell = MapCells::CellOf(floorPoint);
    const auto isBlocked = [&](const Vector2Int& offset) { return obstacles.IsBlocked(cell + offset); };
    return floor.Level()->IsUsable() &&
           std::any_of(MapCells::Neighbourhood.begin(), MapCells::Neighbourhood.end(), isBlocked);
}

}  // namespace omvira
