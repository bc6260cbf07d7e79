#pragma once

#include "engine/math/Pose.h"
#include "omvira/Prelude.h"

namespace omvira {

/// What a ray met in the scanned room.
struct SurfaceHit {
    static constexpr int NoLevel = -1;

    Pose pose;
    int levelId = NoLevel;
    bool blocked = false;  ///< nothing may be placed here: a wall or an obstacle is in the way
    bool behindWall = false;

    /// Whether the ray met a shown surface, blocked or not.
    [[nodiscard]] bool HasLevel() const { return levelId != NoLevel; }
};

}  // namespace omvira
