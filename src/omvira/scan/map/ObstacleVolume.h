#pragma once

#include <optional>

#include "engine/core/EnumNames.h"
#include "engine/math/Pose.h"
#include "engine/math/Ray.h"
#include "omvira/Prelude.h"

namespace omvira {

enum class ObstacleKind { Other, Table, Seat, Wall };
constexpr auto NamesOf(ObstacleKind) {
    return Names("Other", "Table", "Seat", "Wall");
}

/// A box around something that stands on the floor.
struct ObstacleVolume {
    int id = 0;    ///< kept across rebuilds
    Pose pose;     ///< the centre of the box's base, and a yaw
    Vector3 size;  ///< width, height and depth, in the box's own axes
    ObstacleKind kind = ObstacleKind::Other;
    float confidence = 0.0f;  ///< 0…1
    float age = 0.0f;         ///< seconds since the box was first seen

    [[nodiscard]] float Top() const { return pose.position.y + size.y; }

    /// Seen from above: the point's height is ignored.
    [[nodiscard]] bool ContainsXZ(const Vector3& point, float margin) const;

    /// The distance at which the ray enters the box; 0 from inside.
    [[nodiscard]] std::optional<float> Raycast(const Ray& ray) const;

    /// The same box somewhere else.
    [[nodiscard]] ObstacleVolume At(const Pose& otherPose) const {
        return {id, otherPose, size, kind, confidence, age};
    }
};

}  // namespace omvira
