#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that has something to draw.
class Drawable : public Component {
public:
    /// Called while active and enabled, and only for a frame that is really drawn.
    virtual void Submit(DrawList& list) = 0;
};

}  // namespace engine
