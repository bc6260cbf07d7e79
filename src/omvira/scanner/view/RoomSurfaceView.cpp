/*
 * Turns the room model's output into scene objects: a view for each level id, made on first use,
 * and a pair of parts each for obstacles and walls. The levels share one set of materials, so a
 * grid setting reaches all of them at once. `Show` and `Place` can change which levels should have
 * a depth slot, but slots are dealt out only in `Keep`, so it has to follow them. The camera
 * position and both visibility switches are remembered for views made later.
 */
#include "omvira/scanner/view/RoomSurfaceView.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/model/obstacles/ObstacleMeshData.h"

namespace omvira {
namespace {

constexpr std::string_view FadeHeightId = "_FadeHeight";
constexpr std::string_view FloorHeightId = "_FloorHeight";
constexpr std::string_view GridFrameId = "_GridFrame";
constexpr std::string_view DepthBiasId = "_DepthBias";
constexpr std::string_view HeightToleranceId = "_HeightTolerance";
constexpr std::string_view MaxDepthBiasId = "_MaxDepthBias";

MaterialPtr Copy(const MaterialPtr& source, const std::string& suffix) {
    return source ? source->Copy(source->Name() + " (" + suffix + ")") : nullptr;
}

// Only a material that has `_DepthBias` is changed; any other comes back as a plain copy.
MaterialPtr SteadyCopy(const MaterialPtr& source) {
    MaterialPtr copy = Copy(source, "scan, steady");
    if (copy && copy->HasProperty(DepthBiasId)) {
        copy->Set(DepthBiasId, RoomSurfaceView::SteadyBias);
        copy->Set(HeightToleranceId, 0.0f);
        copy->Set(MaxDepthBiasId, RoomSurfaceView::SteadyBias);
    }
    return copy;
}

MaterialPtr WallCopy(const MaterialPtr& source) {
    MaterialPtr copy = Copy(source, "wall");
    if (copy && copy->HasProperty(FadeHeightId)) {
        copy->Set(FadeHeightId, RoomSurfaceView::WallFadeHeight);
        // With culling off, a wall can be seen from both sides.
        copy->Set(Property::Cull, CullMode::Off);
    }
    return copy;
}

void SetOnEach(std::initializer_list<MaterialPtr> materials, std::string_view property, const PropertyValue& value) {
    for (const MaterialPtr& material : materials) {
        if (material) material->Set(property, value);
    }
}

}  // namespace

// The materials are kept as well as handed on, because the parts may not exist yet and are later
// made with them.
void RoomSurfaceView::Shapes::SetMaterials(MaterialPtr faces, MaterialPtr edges) {
    fillMaterial = std::move(faces);
    outlineMaterial = std::move(edges);
    if (fill) fill->SetMaterial(fillMaterial);
    if (outline) outline->SetMaterial(outlineMaterial);
}

void RoomSurfaceView::Shapes::SetVisible(bool value) {
    if (fill) fill->SetVisible(value);
    if (outline) outline->SetVisible(value);
}

void RoomSurfaceView::Shapes::Clear() {
    if (fill) fill->Clear();
    if (outline) outline->Clear();
}

// The grid materials are copied, so what is set on them here leaves the caller's own untouched.
// The occluder is used as it is.
RoomSurfaceView::RoomSurfaceView(SceneObject* surfaceRoot, const MaterialPtr& fill, const MaterialPtr& outline,
                                 MaterialPtr occluder, MaterialPtr surfaceDepth)
    : root(surfaceRoot),
      materials{.fill = Copy(fill, "scan"),
                .outline = Copy(outline, "scan"),
                .steadyFill = SteadyCopy(fill),
                .steadyOutline = SteadyCopy(outline),
                .occluder = std::move(occluder),
                .depth = SurfaceDepthMaterials(std::move(surfaceDepth))} {}

void RoomSurfaceView::Show(int levelId, const SurfaceMeshData& data) {
    if (root) GetView(levelId).Apply(data);
}

void RoomSurfaceView::Place(int levelId, const LevelPlacement& placement) {
    if (!root) return;
    LevelView& view = GetView(levelId);
    view.Place(placement);
    // The camera may have been set before this level became a whole floor, so its window is built
    // now and does not wait for the next camera move.
    view.FollowCamera(cameraPosition);
}

void RoomSurfaceView::ShowObstacles(const ObstacleMeshData& data) {
    ShowShapes(obstacles, "Obstacle", data);
}

void RoomSurfaceView::ShowWalls(const ObstacleMeshData& data, float floorHeight) {
    ShowShapes(walls, "Wall", data);
    wallFloor = floorHeight;
    ApplyWallFloor();
}

// Dropped views give their slots back as they are destroyed, so the remaining levels can get them
// in the same call. An empty list drops all levels.
void RoomSurfaceView::Keep(std::span<const int> levelIds) {
    std::erase_if(views, [&](const auto& entry) {
        return std::find(levelIds.begin(), levelIds.end(), entry.first) == levelIds.end();
    });
    AssignDepthSlots();
}

void RoomSurfaceView::SetObstacleMaterials(const MaterialPtr& fill, const MaterialPtr& outline) {
    obstacles.SetMaterials(fill, outline);
    walls.SetMaterials(WallCopy(fill), WallCopy(outline));
    ApplyWallFloor();
}

void RoomSurfaceView::SetGridCellSize(float meters) {
    // A cell of 0.25 m, if the limits admit it, gives a tiling of 4.
    const float cellsAMeter = 1.0f / Clamp(meters, OmviraConfig::MinGridCellSize, OmviraConfig::MaxGridCellSize);
    SetOnEach({materials.fill, materials.steadyFill}, Property::BaseMapTiling,
              Vector4(cellsAMeter, cellsAMeter, 0.0f, 0.0f));
}

void RoomSurfaceView::SetGridFrame(const SceneObject& frame, float roomYaw) {
    const Vector3 origin = frame.Position();
    // Both angles are in degrees: a frame yaw of 30 and a room yaw of 60 make 90, passed on as
    // cosine 0 and sine 1.
    const float angle = glm::radians(YawOf(frame.Forward()) + roomYaw);
    SetOnEach({materials.fill, materials.outline, materials.steadyFill, materials.steadyOutline}, GridFrameId,
              Vector4(origin.x, origin.z, std::cos(angle), std::sin(angle)));
    // The floor's world height depends on where the root stands now.
    ApplyWallFloor();
}

void RoomSurfaceView::SetCamera(const Vector3& mapPosition) {
    cameraPosition = mapPosition;
    for (auto& [id, view] : views) view.FollowCamera(mapPosition);
}

void RoomSurfaceView::SetVisible(bool value) {
    visible = value;
    for (auto& [id, view] : views) view.SetVisible(value);
    obstacles.SetVisible(value);
    walls.SetVisible(value);
}

void RoomSurfaceView::SetRealWorldParts(bool value) {
    realWorldParts = value;
    for (auto& [id, view] : views) view.SetRealWorldParts(value);
}

bool RoomSurfaceView::HasDepthSlot(int levelId) const {
    const auto found = views.find(levelId);
    return found != views.end() && found->second.HasDepthSlot();
}

void RoomSurfaceView::Clear() {
    views.clear();
    obstacles.Clear();
    walls.Clear();
}

// Needs a root, which the callers check. A map does not move its entries, so the reference stays
// valid until the view is erased, as do the pointers in `ranked`.
LevelView& RoomSurfaceView::GetView(int levelId) {
    const auto [entry, isNew] = views.try_emplace(levelId, *root, levelId, materials);
    if (isNew) {
        entry->second.SetVisible(visible);
        entry->second.SetRealWorldParts(realWorldParts);
    }
    return entry->second;
}

// With 5 candidates and 4 slots, the fifth in rank loses its slot, and a winner that has none can
// then take it. If the winners were served first, the pool could still be full and `Acquire` would
// return `NoSlot`.
void RoomSurfaceView::AssignDepthSlots() {
    ranked.clear();
    for (auto& [id, view] : views) {
        if (view.WantsDepth()) {
            ranked.push_back(&view);
        } else {
            view.SetDepthSlot(SurfaceDepthMaterials::NoSlot);
        }
    }
    std::sort(ranked.begin(), ranked.end(), LevelView::ByRank);

    // The losers give their slots up first. A level that stays among the winners keeps its own.
    for (; std::ssize(ranked) > materials.depth.SlotCount(); ranked.pop_back()) {
        ranked.back()->SetDepthSlot(SurfaceDepthMaterials::NoSlot);
    }
    for (LevelView* view : ranked) {
        if (!view->HasDepthSlot()) view->SetDepthSlot(materials.depth.Acquire());
    }
}

void RoomSurfaceView::ShowShapes(Shapes& shapes, const std::string& name, const ObstacleMeshData& data) {
    // Data that comes before any material is set is not kept for later.
    if (!root || (!shapes.fillMaterial && !shapes.outlineMaterial)) return;
    if (!shapes.fill) {
        shapes.fill.emplace(*root, name + " Fill", shapes.fillMaterial);
        shapes.outline.emplace(*root, name + " Outline", shapes.outlineMaterial);
        shapes.SetVisible(visible);
    }
    shapes.fill->Apply(data.fill);
    shapes.outline->Apply(data.outline);
}

void RoomSurfaceView::ApplyWallFloor() {
    // `wallFloor` is in map space, while the material is given a world height. Without a root the
    // value is passed on unchanged.
    const float worldHeight = root ? root->TransformPoint({0.0f, wallFloor, 0.0f}).y : wallFloor;
    SetOnEach({walls.fillMaterial, walls.outlineMaterial}, FloorHeightId, worldHeight);
}

}  // namespace omvira
