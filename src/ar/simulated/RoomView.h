#pragma once

#include "ar/Prelude.h"
#include "engine/math/Pose.h"
#include "engine/math/Ray.h"

namespace ar {

/// What the screen of a simulated phone shows of the room.
struct RoomView {
    Pose cameraPose;
    Vector2 halfExtent;  ///< of the plane 1 m ahead

    /// For a point of the screen from (−1, −1) to (1, 1).
    [[nodiscard]] Ray RayThrough(const Vector2& point) const {
        return {cameraPose.position, cameraPose.rotation * Vector3(point * halfExtent, 1.0f)};
    }

    [[nodiscard]] bool Shows(const Vector3& roomPoint) const {
        const Vector3 local = cameraPose.InverseTransformPoint(roomPoint);
        return std::abs(local.x) < halfExtent.x * local.z && std::abs(local.y) < halfExtent.y * local.z;
    }
};

}  // namespace ar
