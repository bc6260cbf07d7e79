#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "omvira/model/IRoomModelSink.h"
#include "omvira/scanner/view/DepthSteps.h"
#include "omvira/scanner/view/SurfaceDepthMaterials.h"

namespace omvira {

/// What all levels are drawn with. Any material may be missing.
struct LevelMaterials {
    MaterialPtr fill;
    MaterialPtr outline;
    MaterialPtr steadyFill;  ///< for a level that writes its own depth, and so need not allow for noise
    MaterialPtr steadyOutline;
    MaterialPtr occluder;
    SurfaceDepthMaterials depth;
};

/// The drawing of one surface level: its grid and outline, the block under it that hides virtual content, and its
/// steady depth while it holds a slot.
class LevelView {
public:
    static constexpr float OccluderDrop = 0.015f;      ///< metres below its level, clear of what stands there
    static constexpr float MinOccluderHeight = 0.15f;  ///< metres above the floor

    /// `sharedMaterials` must outlive it.
    LevelView(SceneObject& root, int levelId, LevelMaterials& sharedMaterials);
    ~LevelView();

    /// The order in which levels get depth slots: floors, then the larger, then the older.
    static bool ByRank(const LevelView* a, const LevelView* b);

    [[nodiscard]] bool WantsDepth() const;
    [[nodiscard]] bool HasDepthSlot() const { return depthSlot != SurfaceDepthMaterials::NoSlot; }
    /// Gives the slot that it had back to the pool.
    void SetDepthSlot(int slot);

    void Apply(const SurfaceMeshData& data);
    void Place(const LevelPlacement& value);
    /// Keeps the depth of a whole floor under the camera.
    void FollowCamera(const Vector3& mapPosition);

    void SetVisible(bool value);
    void SetRealWorldParts(bool value);

private:
    void PlaceOccluder();
    void RefreshDepthParts();

    LevelMaterials& materials;
    int id;
    Ref<SceneObject> owner;
    DrawnPart fill;
    DrawnPart outline;
    std::optional<DrawnPart> occluder;
    std::optional<DepthSteps> depthSteps;
    MeshPtr steadyMesh;
    MeshPtr windowMesh;
    Vector2 windowCenter{};
    LevelPlacement placement;
    int depthSlot = SurfaceDepthMaterials::NoSlot;
    bool realWorldParts = true;
};

}  // namespace omvira
