#pragma once

#include <optional>

#include "engine/math/Pose.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Says where an object would hang.
class IWallPlacementSurface {
public:
    virtual ~IWallPlacementSurface() = default;

    /// The pose in the world on the wall under a screen point: upright, its forward axis towards the viewer.
    virtual std::optional<Pose> TryGetWallPose(const Vector2& screenPosition) = 0;
};

}  // namespace omvira
