#pragma once

#include <memory>
#include <string_view>

#include "engine/Forward.h"
#include "omvira/Prelude.h"

namespace omvira {

class RoomSurfaceView;
struct OmviraTheme;

/// Sets up the view of the scanned room: finds its materials, and keeps the settings until there is a view for them.
class ScanDrawing {
public:
    static constexpr std::string_view ObstacleShaderName = "Halvorn Omvira/Obstacle";
    static constexpr std::string_view OccluderShaderName = "Halvorn Omvira/Occluder";
    static constexpr std::string_view SurfaceDepthShaderName = "Halvorn Omvira/Surface Depth";

    ScanDrawing();
    ~ScanDrawing();

    /// What the theme lacks is made from a shader when the view is created.
    void SetTheme(std::shared_ptr<const OmviraTheme> value);
    void SetPlaneMaterials(MaterialPtr fill, MaterialPtr outline);
    void SetDepthMaterials(MaterialPtr occluder, MaterialPtr surfaceDepth);
    void SetObstacleMaterials(MaterialPtr fill, MaterialPtr edge);

    [[nodiscard]] float GridCellSize() const { return gridCellSize; }
    void SetGridCellSize(float meters);
    void SetVisible(bool value);
    void SetOccludersEnabled(bool value);

    /// None before the first `GetView`.
    [[nodiscard]] RoomSurfaceView* View() const { return view.get(); }
    /// The first call creates it.
    RoomSurfaceView& GetView(SceneObject& mapRoot, bool drawsObstacles);
    void Dispose();

    /// These two count when the view is created.
    bool useOccluders = true;
    bool steadySurfaceDepth = true;

private:
    void CompleteDepthMaterials();
    void CompleteObstacleMaterials();

    std::shared_ptr<const OmviraTheme> theme;
    MaterialPtr fillMaterial;
    MaterialPtr outlineMaterial;
    MaterialPtr occluderMaterial;
    MaterialPtr surfaceDepthMaterial;
    MaterialPtr obstacleMaterial;
    MaterialPtr obstacleEdgeMaterial;
    std::unique_ptr<RoomSurfaceView> view;
    float gridCellSize = 0.25f;  ///< metres
    bool visible = true;
    bool occludersEnabled = true;
};

}  // namespace omvira
