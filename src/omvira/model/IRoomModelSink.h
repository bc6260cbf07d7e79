#pragma once

#include <optional>
#include <span>

namespace omvira {

struct ObstacleMeshData;
struct SurfaceMeshData;

/// Where a surface level is drawn, and as what. Heights are in map space.
struct LevelPlacement {
    float height = 0.0f;
    std::optional<float> floorHeight;
    bool isFloor = false;
    bool wholeFloor = false;  ///< the trusted floor, which may be taken to reach beyond its scanned cells
    float area = 0.0f;        ///< m² that are shown
};

/// Receives a rebuilt room model. What it is handed is valid only during the call.
class IRoomModelSink {
public:
    virtual ~IRoomModelSink() = default;

    /// Whether raised levels should come with occluder meshes.
    [[nodiscard]] virtual bool WantsOccluders() const = 0;

    /// The new meshes of a level, which may be empty.
    virtual void Show(int levelId, const SurfaceMeshData& data) = 0;

    /// Sent for every level in every rebuild.
    virtual void Place(int levelId, const LevelPlacement& placement) = 0;

    virtual void ShowObstacles(const ObstacleMeshData& data) = 0;

    /// `floorHeight` is 0 while no floor is known.
    virtual void ShowWalls(const ObstacleMeshData& data, float floorHeight) = 0;

    /// Ends a rebuild: every level that is not listed is gone.
    virtual void Keep(std::span<const int> levelIds) = 0;
};

}  // namespace omvira
