/*
 * Draws one level as children of an owner object that is set to the level's height. `Apply` fills
 * the meshes and `Place` sets the height and the occluder, while the depth steps draw the steady
 * mesh or, for a whole floor, a window that follows the camera. `RefreshDepthParts` must run after
 * a change to either mesh, because a renderer is enabled only while its mesh has content.
 */
#include "omvira/scanner/view/LevelView.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/model/surfaces/FloorWindow.h"
#include "omvira/model/surfaces/SurfaceMeshData.h"

namespace omvira {

LevelView::LevelView(SceneObject& root, int levelId, LevelMaterials& sharedMaterials)
    : materials(sharedMaterials),
      id(levelId),
      owner(&SceneObject::Create("Surface " + std::to_string(id), &root)),
      fill(*owner, "Fill", materials.fill),
      outline(*owner, "Outline", materials.outline),
      steadyMesh(std::make_shared<Mesh>(owner->Name() + " Steady")) {
    if (!materials.occluder) return;
    occluder.emplace(*owner, "Occluder", materials.occluder);
    occluder->Object()->SetLocalPosition({0.0f, -OccluderDrop, 0.0f});
    // Hidden until `Place` finds the level high enough above the floor.
    occluder->SetShown(false);
}

LevelView::~LevelView() {
    materials.depth.Release(depthSlot);
    ObjectUtility::SafeDestroy(owner);
}

// A floor of 2 m² comes before another level of 5 m². Equal areas fall back to the lower id, so
// the order does not change from one sort to the next.
bool LevelView::ByRank(const LevelView* a, const LevelView* b) {
    if (a->placement.isFloor != b->placement.isFloor) return a->placement.isFloor;
    if (a->placement.area != b->placement.area) return a->placement.area > b->placement.area;
    return a->id < b->id;
}

bool LevelView::WantsDepth() const {
    return placement.wholeFloor || !steadyMesh->IsEmpty();
}

void LevelView::SetDepthSlot(int slot) {
    if (slot == depthSlot) return;
    materials.depth.Release(depthSlot);
    depthSlot = slot;

    fill.SetMaterial(HasDepthSlot() ? materials.steadyFill : materials.fill);
    outline.SetMaterial(HasDepthSlot() ? materials.steadyOutline : materials.outline);
    // Made with the first slot, so a level that never gets one adds no depth objects to the scene.
    if (!depthSteps && owner) depthSteps.emplace(*owner, steadyMesh).SetVisible(realWorldParts);
    if (depthSteps) depthSteps->UseSlot(materials.depth, slot);
    RefreshDepthParts();
}

void LevelView::Apply(const SurfaceMeshData& data) {
    fill.Apply(data.fill);
    outline.Apply(data.outline);
    if (occluder) occluder->Apply(data.occluder);
    steadyMesh->SetData(data.steady);
    RefreshDepthParts();
}

void LevelView::Place(const LevelPlacement& value) {
    if (!owner) return;
    placement = value;
    owner->SetLocalPosition({0.0f, placement.height, 0.0f});
    RefreshDepthParts();
    if (occluder) PlaceOccluder();
}

void LevelView::PlaceOccluder() {
    // For a floor, or without a known floor height, this is 0 and the block stays hidden. A level
    // at 0.75 over a floor at 0 gets a scale of 0.735, the distance from the lowered block's
    // origin to the floor.
    const float aboveFloor =
        placement.floorHeight && !placement.isFloor ? placement.height - *placement.floorHeight : 0.0f;
    const bool isShown = aboveFloor >= MinOccluderHeight;
    occluder->SetShown(isShown);
    if (isShown) occluder->Object()->SetLocalScale({1.0f, aboveFloor - OccluderDrop, 1.0f});
}

void LevelView::FollowCamera(const Vector3& mapPosition) {
    if (!placement.wholeFloor || !owner) return;
    const Vector2 center = FloorWindowCenter(mapPosition);
    // After the first window, a new one is built only when its centre has moved farther than the
    // reach, which spares an upload for small moves.
    if (windowMesh && Distance(center, windowCenter) <= FloorWindowReach) return;

    if (!windowMesh) windowMesh = std::make_shared<Mesh>(owner->Name() + " Floor Window");
    windowCenter = center;
    MeshData window;
    BuildFloorWindow(center, window);
    windowMesh->SetData(window);
    RefreshDepthParts();
}

void LevelView::SetVisible(bool value) {
    fill.SetVisible(value);
    outline.SetVisible(value);
}

void LevelView::SetRealWorldParts(bool value) {
    realWorldParts = value;
    if (occluder) occluder->SetVisible(value);
    if (depthSteps) depthSteps->SetVisible(value);
}

void LevelView::RefreshDepthParts() {
    if (depthSteps) depthSteps->SetMesh(placement.wholeFloor && windowMesh ? windowMesh : steadyMesh);
}

}  // namespace omvira
