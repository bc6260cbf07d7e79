/*
 * Copies the AR service's live planes into the scan: those that face up become prior surfaces of
 * the room map, and those that are not horizontal become walls. Both passes run between a begin
 * and an end call, turn the boundary corners into map space and hand over one polygon per plane.
 * The caller's buffer is refilled for each plane, so its memory is reused.
 */
#include "omvira/scanner/ArcorePriors.h"

#include "ar/PlaneManager.h"
#include "engine/scene/SceneObject.h"
#include "omvira/scan/map/RoomSurfaceMap.h"

namespace omvira {

bool IsLivePlane(const ar::Plane& plane) {
    return !plane.SubsumedBy() && plane.State() == ar::TrackingState::Tracking;
}

bool IsLiveSurface(const ar::Plane& plane) {
    return IsLivePlane(plane) && plane.Alignment() == ar::PlaneAlignment::HorizontalUp;
}

void ArcorePlanePriors::Apply(const ar::PlaneManager& planeManager, RoomSurfaceMap& map,
                              std::vector<Vector2>& polygonBuffer, const Matrix4x4& worldToMap) {
    map.BeginPriors();
    for (const ar::Plane* plane : planeManager.Planes()) {
        if (!IsLiveSurface(*plane)) continue;

        const Matrix4x4 planeToMap = worldToMap * plane->Object().LocalToWorld();
        polygonBuffer.clear();
        for (const Vector2& corner : plane->Boundary()) {
            polygonBuffer.push_back(XZ(MultiplyPoint(planeToMap, {corner.x, 0.0f, corner.y})));
        }
        // One height serves the whole polygon: it comes from the plane's position, as the corners
        // were reduced to x and z.
        map.AddPrior(MultiplyPoint(worldToMap, plane->Object().Position()).y, polygonBuffer);
    }
    map.EndPriors();
}

void ArcoreWallPriors::Apply(const ar::PlaneManager& planeManager, WallModel& walls,
                             std::vector<Vector3>& outlineBuffer, const Matrix4x4& worldToMap) {
    walls.BeginPlanes();
    for (const ar::Plane* plane : planeManager.Planes()) {
        if (!IsLivePlane(*plane) || plane->IsHorizontal()) continue;

        const Matrix4x4 planeToMap = worldToMap * plane->Object().LocalToWorld();
        outlineBuffer.clear();
        for (const Vector2& corner : plane->Boundary()) {
            outlineBuffer.push_back(MultiplyPoint(planeToMap, {corner.x, 0.0f, corner.y}));
        }
        // The normal is a direction, so it must turn with the plane but not take on its
        // translation as the corners do.
        walls.AddPlane(outlineBuffer, MultiplyVector(planeToMap, Axis::Up));
    }
    walls.EndPlanes();
}

}  // namespace omvira
