/*
 * Serves ground and wall placement from one component, with one camera for both. Camera and ground
 * arrive together, the wall separately, so ground queries work without a wall.
 */
#pragma once

#include "engine/scene/Component.h"
#include "omvira/placement/IPlacementSurface.h"
#include "omvira/placement/IWallPlacementSurface.h"

namespace omvira {

class VirtualGround;
class VirtualWall;

/// Places on the virtual ground and the virtual wall.
class DesktopPlacementSurface final : public Component, public IPlacementSurface, public IWallPlacementSurface {
public:
    void Initialize(Camera& camera, VirtualGround& virtualGround);

    // Null until `SetWall` has been called.
    [[nodiscard]] VirtualWall* Wall() const { return wall; }
    void SetWall(VirtualWall& virtualWall);

    std::optional<Pose> TryGetPose(const Vector2& screenPosition) override;
    std::optional<Pose> TryGetWallPose(const Vector2& screenPosition) override;

private:
    // Empty until `Initialize`; both queries test for this.
    Ref<Camera> viewCamera;
    Ref<VirtualGround> ground;
    Ref<VirtualWall> wall;
};

}  // namespace omvira
