/*
 * Groups the horizontal AR planes into surfaces and styles their renderers to match. Plane changes
 * mark the grouping as dirty; Update recomputes it at intervals, while newly added planes force it
 * at once. Each recompute rebuilds the plane list and the footprints side by side, so one index
 * serves both them and the grouping. The group's stencil bit then picks the material for fill and
 * outline.
 */
#include "omvira/placement/ARPlaneSurfaces.h"

#include <bit>

#include <fmt/core.h>

#include "ar/PlaneManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "omvira/core/config/OmviraConfig.h"

namespace omvira {
namespace {

constexpr float SameCellSize = 1e-6f;  ///< metres

MaterialPtr IfStencilled(const MaterialPtr& material) {
    return material && material->HasProperty(Property::StencilBit) ? material : nullptr;
}

}  // namespace

MaterialPtr ARPlaneSurfaces::StencilMaterials::ForBit(int bit) {
    // Bit 0 marks a group beyond those that got a bit; it draws with the plain template material.
    if (!base || bit == 0) return base;

    // The bit's position is the index of the copy: bit 4 gives position 2, and a name that ends in
    // "(Surface 3)".
    const int position = std::countr_zero(static_cast<unsigned>(bit));
    MaterialPtr& copy = copies.at(position);
    if (!copy) {
        copy = base->Copy(fmt::format("{0} (Surface {1})", base->Name(), position + 1));
        copy->Set(Property::StencilBit, static_cast<float>(bit));
        // A pixel passes only where this bit is not yet set. The fill then sets it by Replace, so
        // overlapping planes of one group do not draw their grids on top of each other. The edges
        // use Keep and leave the mark as it is.
        copy->Set(Property::StencilComp, CompareFunction::NotEqual);
        copy->Set(Property::StencilPass, operation);
    }
    return copy;
}

void ARPlaneSurfaces::SetVisible(bool value) {
    visible = value;
    ApplyLookToAll();
}

void ARPlaneSurfaces::SetSuppressed(bool value) {
    suppressed = value;
    ApplyLookToAll();
}

void ARPlaneSurfaces::SetGridCellSize(float meters) {
    gridCellSize = Clamp(meters, OmviraConfig::MinGridCellSize, OmviraConfig::MaxGridCellSize);
    ApplyLookToAll();
}

// Looks the plane up in the list of the last recompute; its position there is its index in the
// grouping.
std::optional<float> ARPlaneSurfaces::TryGetSurfaceHeight(ar::TrackableId plane) const {
    const auto found = std::find(planes.begin(), planes.end(), plane);
    if (found == planes.end()) return std::nullopt;
    return grouping.HeightOf(grouping.GroupOf(static_cast<int>(found - planes.begin())));
}

void ARPlaneSurfaces::Awake() {
    planeManager = Object().GetComponent<ar::PlaneManager>();
    if (!planeManager) return;
    fillMaterials.base = IfStencilled(planeManager->planeTemplate.fill);
    edgeMaterials.base = IfStencilled(planeManager->planeTemplate.edge);
}

void ARPlaneSurfaces::OnEnable() {
    if (!planeManager) return;
    planesChanged = planeManager->PlanesChanged.Subscribe([this](const auto& changes) { OnPlanesChanged(changes); });
    // Changes that came while this was disabled were not heard, so the grouping has to be made
    // anew.
    dirty = true;
    ApplyLookToAll();
}

void ARPlaneSurfaces::Update() {
    if (dirty && planeManager && Time::Now() >= nextRecompute) Recompute();
}

void ARPlaneSurfaces::OnPlanesChanged(const ar::Changes<ar::Plane>& changes) {
    for (ar::Plane* plane : changes.added) {
        plane->SetVisibilityThreshold(ar::TrackingState::Tracking);
        ApplyVisibility(*plane);
        ApplyTiling(*plane);
    }
    for (const ar::Plane* plane : changes.updated) {
        // A plane that is no longer horizontal must be hidden without waiting for a recompute.
        if (!plane->IsHorizontal()) ApplyVisibility(*plane);
    }
    dirty = true;
    // A new plane needs its height and stencil now; mere updates wait for the interval, which
    // bounds the cost of regrouping.
    if (!changes.added.empty()) Recompute();
}

void ARPlaneSurfaces::Recompute() {
    dirty = false;
    nextRecompute = Time::Now() + RecomputeIntervalSeconds;

    planes.clear();
    footprints.clear();
    for (const ar::Plane* plane : planeManager->Planes()) {
        // A plane merged into another would count the same area twice, and walls have no place in
        // a grouping by height.
        if (plane->SubsumedBy() || !plane->IsHorizontal()) continue;
        planes.push_back(plane->Id());
        footprints.push_back(
            PlaneFootprint::FromBoundary(plane->Object().LocalToWorld(), plane->Boundary(), plane->Area()));
    }

    grouping.Compute(footprints);
    for (int i = 0; i < static_cast<int>(planes.size()); ++i) {
        ApplyStencil(*planeManager->Find(planes[i]), grouping.StencilBitOf(grouping.GroupOf(i)));
    }
}

void ARPlaneSurfaces::ApplyStencil(const ar::Plane& plane, int bit) {
    const auto apply = [bit](Renderer* renderer, StencilMaterials& materials) {
        // Without a stencilled base material the renderer keeps the material it has.
        if (renderer && materials.base) renderer->material = materials.ForBit(bit);
    };
    apply(plane.Object().GetComponent<MeshRenderer>(), fillMaterials);
    apply(plane.Object().GetComponent<LineRenderer>(), edgeMaterials);
}

void ARPlaneSurfaces::ApplyLookToAll() const {
    if (!planeManager) return;
    for (const ar::Plane* plane : planeManager->Planes()) {
        ApplyVisibility(*plane);
        ApplyTiling(*plane);
    }
}

void ARPlaneSurfaces::ApplyVisibility(const ar::Plane& plane) const {
    // The user's switch and the scanner's are kept apart, so lifting one does not undo the other.
    const bool isHidden = !visible || suppressed || !plane.IsHorizontal();
    if (auto* fill = plane.Object().GetComponent<MeshRenderer>()) fill->forceOff = isHidden;
    if (auto* outline = plane.Object().GetComponent<LineRenderer>()) outline->forceOff = isHidden;
}

void ARPlaneSurfaces::ApplyTiling(const ar::Plane& plane) const {
    auto* fill = plane.Object().GetComponent<MeshRenderer>();
    if (!fill) return;
    // The template material already has this cell size, so it needs no override.
    if (std::abs(gridCellSize - MaterialGridCellSize) < SameCellSize) {
        fill->overrides.Clear();
    } else {
        // Tiling is the number of repeats per metre: cells of 0.5 m give 2.
        fill->overrides.Set(Property::BaseMapTiling, Vector4(Vector2(1.0f / gridCellSize), 0.0f, 0.0f));
    }
}

}  // namespace omvira
