/*
 * Turns a screen point into a pose on a floor, table top or wall. A room scan with a model is
 * asked first; the detected AR planes are the other source. Plane hits go through one shared
 * buffer, which the next raycast refills, so both lookups finish with their hits before they
 * return.
 */
#include "omvira/placement/ARPlacementSurface.h"

#include "ar/Origin.h"
#include "ar/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "omvira/placement/ARPlaneSurfaces.h"
#include "omvira/placement/WallRaycast.h"
#include "omvira/scanner/RoomScanner.h"

namespace omvira {

std::optional<Pose> ARPlacementSurface::TryGetPose(const Vector2& screenPosition) {
    // A miss in the scan is final here: the planes are not tried after it.
    if (const RoomScanner* scanner = ScannerWithModel()) return scanner->TryGetPose(screenPosition);

    const ar::Hit* hit = FirstHorizontal(HitPlanes(screenPosition));
    return hit ? std::optional(SnapToSurface(*hit)) : std::nullopt;
}

std::optional<Pose> ARPlacementSurface::TryGetWallPose(const Vector2& screenPosition) {
    const auto* origin = Object().GetComponent<ar::Origin>();
    if (!origin || !origin->Camera()) return std::nullopt;
    const Ray ray = origin->Camera()->ScreenPointToRay(screenPosition);

    if (const RoomScanner* scanner = ScannerWithModel()) {
        // Unlike floors, walls that the scan misses may still be found among the planes below.
        if (std::optional<Pose> pose = WallRaycast::TryHit(ray, scanner->Walls())) return pose;
    }
    for (const ar::Hit& hit : HitPlanes(screenPosition)) {
        // IsHorizontal passes a hit without a plane, so `hit.plane` is set whenever this branch is
        // taken.
        if (!IsHorizontal(hit)) return WallRaycast::WallPose(hit.pose.position, hit.plane->Normal(), ray.origin);
    }
    return std::nullopt;
}

bool ARPlacementSurface::IsHorizontal(const ar::Hit& hit) {
    return !hit.plane || hit.plane->IsHorizontal();
}

const ar::Hit* ARPlacementSurface::FirstHorizontal(std::span<const ar::Hit> candidates) {
    const auto first = std::find_if(candidates.begin(), candidates.end(), IsHorizontal);
    // Points into the candidates, so it lasts no longer than their storage.
    return first == candidates.end() ? nullptr : &*first;
}

Pose ARPlacementSurface::SnapToSurface(const ar::Hit& hit) const {
    Pose pose = hit.pose;
    const auto* surfaces = Object().GetComponent<ARPlaneSurfaces>();
    if (surfaces && hit.plane) {
        // A plane that the last grouping did not hold keeps the height of the hit itself.
        pose.position.y = surfaces->TryGetSurfaceHeight(hit.plane->Id()).value_or(pose.position.y);
    }
    return pose;
}

const RoomScanner* ARPlacementSurface::ScannerWithModel() const {
    const auto* scanner = Object().GetComponent<RoomScanner>();
    return scanner && scanner->HasModel() ? scanner : nullptr;
}

std::span<const ar::Hit> ARPlacementSurface::HitPlanes(const Vector2& screenPosition) {
    const auto* raycasts = Object().GetComponent<ar::RaycastManager>();
    if (!raycasts || !raycasts->Enabled()) return {};
    raycasts->Raycast(screenPosition, ar::RaycastTarget::PlanePolygons, hits);
    return hits;
}

}  // namespace omvira
