/*
 * Joins the map, the model drawn from it and the content holders, and translates between map
 * space, in which these work, and world space, in which callers ask. Rebuild carries changes from
 * the map through the model to the holders and then to the cached world lists. Merged or removed
 * levels reach the bindings through the subscriptions made in the constructor.
 */
#include "omvira/scanner/ScannedRoom.h"

#include "engine/core/Profiler.h"
#include "engine/scene/SceneObject.h"
#include "omvira/content/OmviraObject.h"

namespace omvira {
namespace {

constexpr std::string_view RebuildMarker = "Halvorn.RoomScan.Rebuild";

WallSegment ToWorld(const MapFrame& frame, const WallSegment& mapWall) {
    // The bottom travels with one end and the top with the other, so two conversions yield both
    // ends and both heights. This relies on a map frame that stays upright.
    const Vector3 a = frame.ToWorld(Vector3(mapWall.a.x, mapWall.bottom, mapWall.a.y));
    const Vector3 b = frame.ToWorld(Vector3(mapWall.b.x, mapWall.top, mapWall.b.y));
    return {XZ(a), XZ(b), a.y, b.y, mapWall.confidence, mapWall.fromPlane};
}

}  // namespace

ScannedRoom::ScannedRoom() {
    // The handlers capture this object. Their subscriptions are the last member declared and so
    // the first destroyed, before the bindings they call.
    levelChanges += map.LevelMerged.Subscribe([this](int from, int into) { bindings.OnLevelMerged(from, into); });
    levelChanges += map.LevelRemoved.Subscribe([this](int id) { bindings.OnLevelRemoved(id); });
}

void ScannedRoom::Rebuild(float seconds, bool all, IRoomModelSink& sink) {
    map.Obstacles().DecayWeak();
    {
        // The inner block ends the marker with the model rebuild, so the steps after it are not
        // measured.
        const ProfilerMarker marker(RebuildMarker);
        model.Rebuild(map, seconds, all, &sink);
    }
    // Holders take the drawn height of their level, so they follow only after the model has been
    // rebuilt.
    bindings.FollowHeights(map);
    RefreshWorldLists();
}

void ScannedRoom::Clear() {
    map.Clear();
    // The old level ids mean nothing in an emptied map, so no holder may keep one.
    bindings.UnbindAll();
    model.Reset();
    RefreshWorldLists();
}

void ScannedRoom::RefreshWorldLists() {
    // The lists are copies in world space and go stale when the map or its root changes, so they
    // are built anew in full.
    obstacles.clear();
    for (const ObstacleVolume& box : map.Volumes()) obstacles.push_back(box.At(mapFrame.ToWorld(box.pose)));
    walls.clear();
    for (const WallSegment& wall : map.Walls().Segments()) walls.push_back(ToWorld(mapFrame, wall));
}

float ScannedRoom::DrawnFloorHeight() const {
    return model.DrawnFloor() ? mapFrame.ToWorldHeight(*model.DrawnFloor()) : NotANumber;
}

std::vector<Loop> ScannedRoom::FloorOutline() const {
    std::vector<Loop> loops;
    for (const auto& level : map.Levels()) {
        const SurfaceShape* shape = level->IsFloor() ? model.ShapeOf(level->Id()) : nullptr;
        if (shape) loops.insert(loops.end(), shape->loops.begin(), shape->loops.end());
    }
    for (Loop& loop : loops) {
        // A corner holds map x and z. Its height is passed as zero because only the world x and z
        // are kept.
        for (Vector2& corner : loop) corner = XZ(mapFrame.ToWorld(Vector3(corner.x, 0.0f, corner.y)));
    }
    return loops;
}

std::optional<SurfaceHit> ScannedRoom::TryGetHit(const Ray& worldRay) const {
    SurfaceHit hit = map.Raycast(mapFrame.ToMap(worldRay), RaycastDistance);
    // A blocked ray is returned even without a level, so callers must check for a level before
    // they use one.
    if (!hit.HasLevel() && !hit.blocked) return std::nullopt;

    hit.pose = mapFrame.ToWorld(hit.pose);
    return hit;
}

SurfaceHolder& ScannedRoom::CreateContentHolder(const Vector3& worldPosition, int levelId) {
    const Vector3 mapPoint = mapFrame.ToMap(worldPosition);
    // A negative id means that the level is looked up under the point. If none is found either
    // way, the holder is created unbound at the point's own height.
    const SurfaceLevel* level = levelId >= 0 ? map.FindLevel(levelId) : LevelUnder(mapPoint);
    if (!level) return bindings.Create(mapFrame.Root(), {mapPoint}, SurfaceHit::NoLevel);
    return bindings.Create(mapFrame.Root(), {WithY(mapPoint, level->DrawnHeight())}, level->Id());
}

void ScannedRoom::MoveBound(SurfaceHolder& holder, const SurfaceHit& hit) {
    bindings.Move(holder, mapFrame.ToMap(hit.pose.position), hit.levelId);
}

bool ScannedRoom::Adopt(OmviraObject& target) {
    if (!HasModel() || !target.IsPlaced() || target.IsOnWall()) return false;
    // Already standing on a level counts as success, so repeated calls change nothing.
    if (target.HasSurface()) return true;

    const Vector3 mapPoint = mapFrame.ToMap(target.Object().Position());
    const SurfaceLevel* level = LevelUnder(mapPoint);
    if (!level) return false;

    const Vector3 onLevel = WithY(mapPoint, level->DrawnHeight());
    // A holder that lost its level is bound again instead of being replaced.
    if (SurfaceHolder* holder = target.Holder()) {
        bindings.Move(*holder, onLevel, level->Id());
        target.StandOnHolder();
    } else {
        target.HangFrom(bindings.Create(mapFrame.Root(), {onLevel}, level->Id()));
    }
    return true;
}

const SurfaceLevel* ScannedRoom::LevelUnder(const Vector3& mapPoint) const {
    // The ray starts 0.1 above the point and runs 0.2 down: for a point at 0.70 it covers 0.80 to
    // 0.60 and finds a table top at 0.75.
    const auto hit = map.TryRaycastFree({mapPoint + Axis::Up * AdoptHeight, -Axis::Up}, 2.0f * AdoptHeight);
    return hit ? map.FindLevel(hit->levelId) : nullptr;
}

}  // namespace omvira
