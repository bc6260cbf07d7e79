#pragma once

#include "engine/Forward.h"
#include "engine/math/Pose.h"
#include "omvira/Prelude.h"

namespace omvira::ModulePlacementMath {

inline constexpr float Epsilon = 1e-6f;

/// A pose in the world as seen from the holder.
inline Pose LocalOffset(const Pose& holder, const Pose& world) {
    return Inverse(holder) * world;
}

/// The reverse of `LocalOffset`.
inline Pose Follow(const Pose& holder, const Pose& offset) {
    return holder * offset;
}

inline Pose WithHeight(const Pose& pose, float y) {
    return {WithY(pose.position, y), pose.rotation};
}

/// The child's pose as seen from the root; the identity without a child.
Pose Relative(const SceneObject& root, const SceneObject* child);

/// The heading alone. Looking straight up or down, the top of the view gives it.
Quaternion YawOnly(const Quaternion& rotation);

Pose TapToPlace(const Vector3& floorPoint, const Vector3& cameraPosition, bool faceUser);

/// The pose on the floor at which a module's start point lies under the camera and has its heading.
Pose AtAppStart(const Pose& camera, float floorY, const Pose& startLocal);

}  // namespace omvira::ModulePlacementMath
