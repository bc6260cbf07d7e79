#pragma once

#include <array>
#include <optional>

#include "ar/Forward.h"
#include "ar/Tracking.h"
#include "engine/core/Subscription.h"
#include "engine/render/RenderState.h"
#include "engine/scene/Component.h"
#include "omvira/placement/PlaneGrouping.h"

namespace omvira {

/// Makes surfaces of the planes of the plane manager beside it: one height each for placement, and one grid each on
/// the screen. Its setters may be called before it wakes.
class ARPlaneSurfaces final : public Component {
public:
    static constexpr float RecomputeIntervalSeconds = 0.25f;
    static constexpr float MaterialGridCellSize = 0.25f;  ///< metres

    /// The user's switch.
    [[nodiscard]] bool Visible() const { return visible; }
    void SetVisible(bool value);

    /// The room scanner's switch, for while it draws its own surfaces.
    [[nodiscard]] bool IsSuppressed() const { return suppressed; }
    void SetSuppressed(bool value);

    void SetGridCellSize(float meters);

    /// None for a plane that was not in the last grouping.
    [[nodiscard]] std::optional<float> TryGetSurfaceHeight(ar::TrackableId plane) const;
    [[nodiscard]] int SurfaceCount() const { return grouping.GroupCount(); }

private:
    /// A material of the plane template, and its copies that draw only where a stencil bit is not yet set.
    struct StencilMaterials {
        StencilOperation operation;
        MaterialPtr base;
        std::array<MaterialPtr, PlaneGrouping::StencilBitCount> copies;

        /// None without a base material.
        MaterialPtr ForBit(int bit);
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { planesChanged.Reset(); }

    void OnPlanesChanged(const ar::Changes<ar::Plane>& changes);
    void Recompute();
    void ApplyStencil(const ar::Plane& plane, int bit);
    void ApplyLookToAll() const;
    void ApplyVisibility(const ar::Plane& plane) const;
    void ApplyTiling(const ar::Plane& plane) const;

    Ref<ar::PlaneManager> planeManager;
    Subscription planesChanged;
    PlaneGrouping grouping;
    std::vector<ar::TrackableId> planes;  ///< in the order of the grouping
    std::vector<PlaneFootprint> footprints;
    StencilMaterials fillMaterials{StencilOperation::Replace};
    StencilMaterials edgeMaterials{StencilOperation::Keep};
    float gridCellSize = MaterialGridCellSize;
    bool visible = true;
    bool suppressed = false;
    bool dirty = false;
    float nextRecompute = 0.0f;
};

}  // namespace omvira
