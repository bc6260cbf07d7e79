#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Painter.h"

namespace engine {

/// The port that turns shapes into pixels.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// A picture of the painter's whole box.
    virtual Image Draw(const Painter& painter, float pixelsPerUnit) = 0;
};

}  // namespace engine
