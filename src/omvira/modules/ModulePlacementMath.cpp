/*
 * Computes headings and floor poses for placement, from its arguments alone.
 */
#include "omvira/modules/ModulePlacementMath.h"

#include "engine/scene/SceneObject.h"
#include "omvira/interaction/ManipulationMath.h"

namespace omvira::ModulePlacementMath {

Pose Relative(const SceneObject& root, const SceneObject* child) {
    return child && child != &root ? LocalOffset(root.WorldPose(), child->WorldPose()) : Pose();
}

Quaternion YawOnly(const Quaternion& rotation) {
    for (const Vector3& axis : {Axis::Forward, Axis::Up}) {
        const Vector3 flat = WithY(rotation * axis, 0.0f);
        // A flattened axis shorter than about 0.001 has no reliable direction, so the next axis is
        // tried.
        if (LengthSquared(flat) >= Epsilon) return LookRotation(flat);
    }
    return {};
}

Pose TapToPlace(const Vector3& floorPoint, const Vector3& cameraPosition, bool faceUser) {
    return {floorPoint, faceUser ? ManipulationMath::YawTowards(floorPoint, cameraPosition) : Quaternion()};
}

Pose AtAppStart(const Pose& camera, float floorY, const Pose& startLocal) {
    const Quaternion rotation = YawOnly(camera.rotation) * Inverse(YawOnly(startLocal.rotation));
    // Subtracting the turned start offset puts the start point, not the root, under the camera.
    // Unturned, with the camera at (2, 1.6, 3), floor 0 and start point (1, 0, 0), the root lands
    // at (1, 0, 3).
    return {WithY(camera.position, floorY) - rotation * WithY(startLocal.position, 0.0f), rotation};
}

}  // namespace omvira::ModulePlacementMath
