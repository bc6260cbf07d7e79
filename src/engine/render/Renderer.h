#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

/// Draws a shape in the world with one material; nothing without one.
class Renderer : public Drawable {
public:
    [[nodiscard]] virtual Bounds WorldBounds() const = 0;

    /// False for lines and particles, which are drawn around a thing and do not count towards its size.
    [[nodiscard]] virtual bool IsSolid() const { return true; }

    MaterialPtr material;
    PropertyBlock overrides;  ///< values for this renderer alone, over those of the material

    /// Hides it whatever its enabled flag says, so that two parties can each have a switch.
    bool forceOff = false;
};

}  // namespace engine
