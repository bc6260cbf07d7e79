#pragma once

#include "engine/scene/Component.h"
#include "omvira/scan/map/SurfaceHit.h"

namespace omvira {

/// Holds placed content on a scanned level. It is a child of the map root, and follows the level's height.
class SurfaceHolder final : public Component {
public:
    [[nodiscard]] int LevelId() const { return levelId; }

    /// False once its level is gone; it then stays where it is.
    [[nodiscard]] bool HasSurface() const { return levelId >= 0; }

private:
    friend class SurfaceBindings;

    int levelId = SurfaceHit::NoLevel;
};

}  // namespace omvira
