/*
 * Turns a screen point into a pose by casting a ray from the view camera at the ground or the
 * wall. `Initialize` must come first for both queries, and `SetWall` for the wall; until then they
 * return nothing.
 */
#include "omvira/desktop/DesktopPlacementSurface.h"

#include "engine/render/Camera.h"
#include "omvira/desktop/VirtualGround.h"
#include "omvira/desktop/VirtualWall.h"
#include "omvira/placement/PlaneRaycast.h"

namespace omvira {

void DesktopPlacementSurface::Initialize(Camera& camera, VirtualGround& virtualGround) {
    viewCamera = &camera;
    ground = &virtualGround;
}

void DesktopPlacementSurface::SetWall(VirtualWall& virtualWall) {
    wall = &virtualWall;
}

std::optional<Pose> DesktopPlacementSurface::TryGetPose(const Vector2& screenPosition) {
    if (!viewCamera || !ground) return std::nullopt;

    const Ray ray = viewCamera->ScreenPointToRay(screenPosition);
    // Height and extent are read on each call, so a ground that has moved is followed.
    const std::optional<Vector3> point = PlaneRaycast::TryIntersect(ray, ground->Height(), ground->HalfExtent());
    if (!point) return std::nullopt;
    return Pose{*point};
}

std::optional<Pose> DesktopPlacementSurface::TryGetWallPose(const Vector2& screenPosition) {
    if (!viewCamera || !wall) return std::nullopt;
    return wall->TryGetPose(viewCamera->ScreenPointToRay(screenPosition));
}

}  // namespace omvira
