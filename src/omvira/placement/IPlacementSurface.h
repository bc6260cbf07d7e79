#pragma once

#include <optional>

#include "engine/math/Pose.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Says where an object would stand.
class IPlacementSurface {
public:
    virtual ~IPlacementSurface() = default;

    /// The pose in the world on the floor or table under a screen point.
    virtual std::optional<Pose> TryGetPose(const Vector2& screenPosition) = 0;
};

}  // namespace omvira
