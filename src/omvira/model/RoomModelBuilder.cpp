/*
 * Turns the scanned surface map into level meshes, obstacle volumes and walls, and hands them to a
 * sink. Each rebuild runs in a fixed order: raised levels, floor, room axes, obstacles, walls,
 * then output. Every stage uses results of earlier ones, while the yaw and the walls found late in
 * a rebuild reach the floor mesh only when it is next drawn. The grid and mesh buffers are members
 * that each level overwrites in turn.
 */
#include "omvira/model/RoomModelBuilder.h"

#include <algorithm>

#include "omvira/model/obstacles/ObstacleMeshBuilder.h"
#include "omvira/model/obstacles/WallMeshBuilder.h"
#include "omvira/scan/map/RoomSurfaceMap.h"

namespace omvira {
namespace {

constexpr float SameSquaredDistance = 1e-10f;  ///< m²

void MarkFloorDirty(RoomSurfaceMap& map) {
    if (SurfaceLevel* floor = map.Floor().Level()) floor->MarkDirty();
}

bool HasUsableFloor(const RoomSurfaceMap& map) {
    return map.Floor().Level() && map.Floor().Level()->IsUsable();
}

bool TrustsObstacles(const RoomSurfaceMap& map) {
    return map.DetectObstacles() && map.FloorState() == FloorState::Trusted;
}

bool IsShownAndRaised(const SurfaceLevel& level) {
    return level.IsUsable() && !level.IsFloor() && level.ShownArea() > 0.0f;
}

bool IsInTheWay(const SurfaceLevel& level, const SurfaceLevel& floor) {
    return level.DrawnHeight() - floor.DrawnHeight() >= RoomModelBuilder::MinObstacleLevelHeight;
}

// A level that is no longer in the map gives not-a-number, so callers must expect it.
float HeightOfLevel(const RoomSurfaceMap& map, int levelId) {
    const SurfaceLevel* level = map.FindLevel(levelId);
    return level ? level->DrawnHeight() : NotANumber;
}

/// Around the obstacle evidence and the raised levels, with a border of one cell. None when empty or too large.
std::optional<CellBounds> TryGetObstacleBounds(const RoomSurfaceMap& map) {
    std::optional<CellBounds> bounds = map.Obstacles().TryGetBounds();
    for (const auto& level : map.Levels()) {
        const std::optional<CellBounds> own = IsShownAndRaised(*level) ? level->TryGetCellBounds() : std::nullopt;
        if (!own) continue;
        if (!bounds) bounds = own;
        bounds->Encapsulate(*own);
    }
    if (!bounds) return std::nullopt;
    // Both ends are inclusive: cells 3 to 5 become 2 to 6, which is a size of 5.
    const CellBounds bordered{bounds->min - 1, bounds->max + 1};
    const Vector2Int size = bordered.max - bordered.min + 1;
    // Widening before the multiplication keeps a huge extent from overflowing int and slipping
    // under the limit.
    if (int64_t{size.x} * size.y > RoomModelBuilder::MaxObstacleCells) return std::nullopt;
    return bordered;
}

/// Whether the two are drawn alike; confidence and age do not count.
bool Same(const ObstacleVolume& a, const ObstacleVolume& b) {
    // Rotations must match exactly, while positions and sizes may differ by just under 0.00001 m,
    // the root of SameSquaredDistance.
    return a.id == b.id && a.kind == b.kind && a.pose.rotation == b.pose.rotation &&
           LengthSquared(a.pose.position - b.pose.position) < SameSquaredDistance &&
           LengthSquared(a.size - b.size) < SameSquaredDistance;
}

}  // namespace

// Without a sink the map, the volumes and the summary are still brought up to date, and only the
// output is skipped. With `all`, every level is redrawn and everything is sent, changed or not.
void RoomModelBuilder::Rebuild(RoomSurfaceMap& map, float seconds, bool all, IRoomModelSink* sink) {
    map.UpdateDrawnHeights(seconds);
    summary = {};
    // Obstacle evidence can block floor cells, so a new version calls for a new floor even if the
    // floor's own scan is unchanged.
    if (obstacleVersion != map.Obstacles().Version()) {
        obstacleVersion = map.Obstacles().Version();
        MarkFloorDirty(map);
    }
    DrawRaisedLevels(map, all, sink);
    DrawFloor(map, all, sink);
    TotalSurfaces(map);
    // Shapes of vanished levels must go before FindRoomAxes, or their outlines would still count
    // towards the yaw.
    std::erase_if(shapes, [&](const auto& entry) { return !map.FindLevel(entry.first); });
    FindRoomAxes(map);
    FindObstacles(map);
    FindWalls(map);
    // The flag holds for one rebuild, so only levels drawn in that rebuild are built with it.
    settle = false;

    if (!sink) return;
    if (all || summary.obstaclesChanged || summary.wallsChanged) ShowObstacles(map, *sink);
    if (all || summary.wallsChanged) ShowWalls(map, *sink);
    PlaceLevels(map, *sink);
    // TotalSurfaces filled this list earlier in the same rebuild.
    sink->Keep(levelIds);
}

int RoomModelBuilder::Waiting(const RoomSurfaceMap& map) {
    const SurfaceLevels& levels = map.Levels();
    return static_cast<int>(
        std::count_if(levels.begin(), levels.end(), [](const auto& level) { return level->IsDirty(); }));
}

// Once frozen, the axes are no longer updated by FindRoomAxes, so the yaw settled here stays until
// Reset. The next rebuild passes the settle flag on to the mesh builder.
void RoomModelBuilder::SettleAxes() {
    axes.Settle();
    axes.Freeze();
    settle = true;
}

const SurfaceShape* RoomModelBuilder::ShapeOf(int levelId) const {
    const auto found = shapes.find(levelId);
    return found == shapes.end() ? nullptr : &found->second;
}

// Clears what is carried from one rebuild to the next, including frozen axes. The moreEdges
// callback stays in place.
void RoomModelBuilder::Reset() {
    summary = {};
    settle = false;
    obstacleVersion = -1;
    nextLevel = 0;
    lastDrawn = 0;
    clusterer.Reset();
    shapes.clear();
    axes.Reset();
}

void RoomModelBuilder::DrawRaisedLevels(RoomSurfaceMap& map, bool all, IRoomModelSink* sink) {
    const int count = static_cast<int>(map.Levels().size());
    // One redraw is held back for the floor, which each raised redraw makes dirty. If MaxRedraws
    // were 4, at most 3 raised levels would be drawn.
    const int limit = all ? count : MaxRedraws - 1;
    for (int i = 0; i < count && summary.redrawn < limit; ++i) {
        // The search goes round the list so that levels late in it get their turn: with 5 levels
        // and nextLevel at 3, it visits 3, 4, 0, 1, 2.
        const int index = (nextLevel + i) % count;
        SurfaceLevel& level = *map.Levels()[index];
        if (level.IsFloor() || !(all || level.IsDirty())) continue;
        DrawLevel(map, level, sink);
        lastDrawn = index;
        // The floor is cut where raised levels cover it, so it has to follow. DrawFloor picks this
        // up in the same rebuild.
        MarkFloorDirty(map);
    }
    // The next search starts behind the last level drawn. The remainder keeps the index in range
    // when the map has shrunk, and an empty map must not reach the division.
    nextLevel = count > 0 ? (lastDrawn + 1) % count : 0;
}

void RoomModelBuilder::DrawFloor(RoomSurfaceMap& map, bool all, IRoomModelSink* sink) {
    for (const auto& level : map.Levels()) {
        if (level->IsFloor() && (all || level->IsDirty())) DrawLevel(map, *level, sink);
    }
}

void RoomModelBuilder::DrawLevel(RoomSurfaceMap& map, SurfaceLevel& level, IRoomModelSink* sink) {
    level.MarkClean();
    ++summary.redrawn;
    if (level.IsUsable() && level.CopyTo(grid)) {
        // Blocked and covered cells are marked before the filter runs, so that it works on the
        // floor as it will be drawn.
        if (level.IsFloor()) MarkFloorCells(map, level);
        filter.Apply(grid, level.IsFloor() ? SurfaceFilterSettings::Floor : SurfaceFilterSettings::Raised);
        BuildMeshes(level, sink);
        // The filtered cells go back to the level, whose shown area is read later for the totals
        // and the obstacles.
        level.StoreShown(grid);
    } else {
        // An unusable level loses its shape, and the sink still receives the emptied mesh data,
        // which replaces what it showed before.
        level.HideAll();
        meshData.Clear();
        shapes.erase(level.Id());
    }
    if (sink) sink->Show(level.Id(), meshData);
}

void RoomModelBuilder::BuildMeshes(const SurfaceLevel& level, const IRoomModelSink* sink) {
    // The yaw comes from an earlier rebuild, because FindRoomAxes runs after drawing. Indexing
    // creates the shape entry on a level's first draw.
    builder.BuildClean(grid, {level.IsFloor(), axes.Yaw(), axes.HasYaw(), settle}, shapes[level.Id()], meshData);
    // The clean step is needed even without a sink, since it is handed the shape that FindRoomAxes
    // reads.
    if (!sink) return;
    builder.BuildSteady(grid, meshData);
    if (sink->WantsOccluders() && !level.IsFloor()) builder.BuildOccluder(grid, meshData);
}

void RoomModelBuilder::MarkFloorCells(const RoomSurfaceMap& map, const SurfaceLevel& floor) {
    const bool blocks = TrustsObstacles(map);
    if (blocks) map.Obstacles().MarkBlocked(grid);
    if (map.DetectWalls()) map.Walls().MarkBlocked(grid);
    for (const auto& level : map.Levels()) {
        // Only usable levels above the floor can cover it, which also leaves out the floor itself.
        if (!level->IsUsable() || level->Height() <= floor.Height()) continue;
        // The flag is set only while obstacles are trusted, and then for levels that are no tier
        // and stand high enough over the floor.
        level->MarkCovered(grid, blocks && !map.IsTier(*level) && IsInTheWay(*level, floor));
    }
}

void RoomModelBuilder::TotalSurfaces(const RoomSurfaceMap& map) {
    levelIds.clear();
    for (const auto& level : map.Levels()) {
        // Levels with nothing shown are listed too, because Keep drops those that are missing from
        // the list.
        levelIds.push_back(level->Id());
        if (level->ShownArea() <= 0.0f) continue;
        ++summary.surfaceCount;
        summary.surfaceArea += level->ShownArea();
    }
    summary.drawnFloor = map.FloorHeight(MinFloorArea);
}

void RoomModelBuilder::FindRoomAxes(const RoomSurfaceMap& map) {
    // Frozen axes take no new edges, so the yaw stays put.
    if (axes.IsFrozen()) return;
    axes.Begin();
    // The drawn loops are squared to the current yaw, and would only ever confirm it.
    for (const auto& [levelId, shape] : shapes) {
        for (const Loop& loop : shape.scanned) axes.AddLoop(loop, 1.0f);
    }
    if (map.DetectWalls()) map.Walls().AddEdgesTo(axes, WallWeight);
    if (moreEdges) moreEdges(axes);
    axes.Update();
}

void RoomModelBuilder::FindObstacles(RoomSurfaceMap& map) {
    std::vector<ObstacleVolume>& volumes = map.Volumes();
    // The old volumes are kept for the comparison below. The list is cleared whatever follows, so
    // losing the trusted floor removes the obstacles and counts as a change.
    before = volumes;
    volumes.clear();
    if (HasUsableFloor(map) && TrustsObstacles(map) && FillObstacleGrid(map, *map.Floor().Level())) {
        const auto heightOfLevel = [&map](int levelId) { return HeightOfLevel(map, levelId); };
        clusterer.Cluster(obstacleGrid, heightOfLevel, map.Floor().DrawnHeight(), axes.Yaw(), map.Clock(), volumes);
    }
    // Lengths and order count as well: the same boxes in another order are reported as changed.
    summary.obstaclesChanged = !std::equal(before.begin(), before.end(), volumes.begin(), volumes.end(), Same);
}

bool RoomModelBuilder::FillObstacleGrid(const RoomSurfaceMap& map, const SurfaceLevel& floor) {
    const std::optional<CellBounds> bounds = TryGetObstacleBounds(map);
    if (!bounds) return false;
    const Vector2Int size = bounds->max - bounds->min + 1;
    obstacleGrid.Reset(bounds->min.x, bounds->min.y, size.x, size.y);
    // The evidence goes in before the levels, so that a tier can free cells which the evidence had
    // filled.
    map.Obstacles().CopyTo(obstacleGrid);
    for (const auto& level : map.Levels()) {
        if (!IsShownAndRaised(*level) || !IsInTheWay(*level, floor)) continue;
        if (map.IsTier(*level)) {
            level->FreeObstaclesOn(obstacleGrid, TierTolerance);
        } else {
            level->MarkObstacle(obstacleGrid);
        }
    }
    return true;
}

void RoomModelBuilder::FindWalls(RoomSurfaceMap& map) {
    WallModel& walls = map.Walls();
    if (HasUsableFloor(map) && map.DetectWalls() && map.FloorState() != FloorState::Unknown) {
        // The walls take up the volumes that FindObstacles has just found, so the two calls cannot
        // be swapped.
        walls.SetObstacleWalls(map.Volumes());
        summary.wallsChanged = walls.Rebuild(map.Floor().DrawnHeight(), axes.HasYaw() ? axes.Yaw() : NotANumber);
        // The floor has already been drawn in this rebuild, so the cells that new walls block are
        // cut out in the next one.
        if (summary.wallsChanged) MarkFloorDirty(map);
    } else if (!walls.Segments().empty()) {
        // No wall reaches above a floor that is out of reach.
        walls.ClearObstacleWalls();
        walls.Rebuild(std::numeric_limits<float>::max(), NotANumber);
        summary.wallsChanged = true;
    }
}

void RoomModelBuilder::ShowObstacles(const RoomSurfaceMap& map, IRoomModelSink& sink) {
    boxes = map.Volumes();
    if (map.DetectWalls()) {
        // While walls are detected, ShowWalls draws them from their segments, so wall boxes are
        // left out here. Only the copy is trimmed, and the map keeps its volumes.
        std::erase_if(boxes, [](const ObstacleVolume& box) { return box.kind == ObstacleKind::Wall; });
    }
    ObstacleMeshBuilder::Build(boxes, obstacleMesh);
    sink.ShowObstacles(obstacleMesh);
}

void RoomModelBuilder::ShowWalls(const RoomSurfaceMap& map, IRoomModelSink& sink) {
    WallMeshBuilder::Build(map.Walls().Segments(), wallMesh);
    sink.ShowWalls(wallMesh, summary.drawnFloor.value_or(0.0f));
}

void RoomModelBuilder::PlaceLevels(const RoomSurfaceMap& map, IRoomModelSink& sink) const {
    const bool isTrusted = map.FloorState() == FloorState::Trusted;
    for (const auto& level : map.Levels()) {
        // This goes out for levels that were not redrawn too, since UpdateDrawnHeights may have
        // moved them.
        sink.Place(level->Id(), {.height = level->DrawnHeight(),
                                 .floorHeight = summary.drawnFloor,
                                 .isFloor = level->IsFloor(),
                                 .wholeFloor = isTrusted && level->IsFloor() && level->IsUsable(),
                                 .area = level->ShownArea()});
    }
}

}  // namespace omvira
