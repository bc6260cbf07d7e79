#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "omvira/model/IRoomModelSink.h"
#include "omvira/scanner/view/LevelView.h"

namespace omvira {

/// Draws the scanned room under the map's root: the surface levels, the obstacle boxes and the walls.
/// A missing material leaves out what is drawn with it. What it made in the scene goes with it.
class RoomSurfaceView final : public IRoomModelSink {
public:
    static constexpr float SteadyBias = 0.004f;    ///< metres by which a grid lies in front of its level's own depth
    static constexpr float WallFadeHeight = 2.4f;  ///< metres above the floor at which a wall has faded out

    RoomSurfaceView(SceneObject* surfaceRoot, const MaterialPtr& fill, const MaterialPtr& outline, MaterialPtr occluder,
                    MaterialPtr surfaceDepth);

    [[nodiscard]] bool WantsOccluders() const override { return materials.occluder != nullptr; }
    void Show(int levelId, const SurfaceMeshData& data) override;
    void Place(int levelId, const LevelPlacement& placement) override;
    void ShowObstacles(const ObstacleMeshData& data) override;
    void ShowWalls(const ObstacleMeshData& data, float floorHeight) override;
    void Keep(std::span<const int> levelIds) override;

    /// Walls are drawn with copies of the two.
    void SetObstacleMaterials(const MaterialPtr& fill, const MaterialPtr& outline);
    void SetGridCellSize(float meters);
    /// Lays the grid out from the frame's position, along the room's axes; `roomYaw` is in degrees, in the frame.
    void SetGridFrame(const SceneObject& frame, float roomYaw);
    void SetCamera(const Vector3& mapPosition);

    /// What the user sees of the scan: grids, outlines, boxes and walls.
    void SetVisible(bool value);
    /// What hides virtual content: the occluders and the surfaces' depth.
    void SetRealWorldParts(bool value);

    [[nodiscard]] bool HasDepthSlot(int levelId) const;
    [[nodiscard]] int DepthSlotsUsed() const { return materials.depth.UsedCount(); }
    [[nodiscard]] int LevelCount() const { return static_cast<int>(views.size()); }

    void Clear();

private:
    /// The faces and edges of all obstacles, or of all walls. Its parts are made when it is first shown.
    struct Shapes {
        void SetMaterials(MaterialPtr faces, MaterialPtr edges);
        void SetVisible(bool value);
        void Clear();

        MaterialPtr fillMaterial;
        MaterialPtr outlineMaterial;
        std::optional<DrawnPart> fill;
        std::optional<DrawnPart> outline;
    };

    LevelView& GetView(int levelId);
    void AssignDepthSlots();
    void ShowShapes(Shapes& shapes, const std::string& name, const ObstacleMeshData& data);
    void ApplyWallFloor();

    Ref<SceneObject> root;
    LevelMaterials materials;
    std::map<int, LevelView> views;  ///< by level id
    std::vector<LevelView*> ranked;
    Shapes obstacles;
    Shapes walls;
    Vector3 cameraPosition{};  ///< in map space
    float wallFloor = 0.0f;    ///< in map space
    bool visible = true;
    bool realWorldParts = true;
};

}  // namespace omvira
