#pragma once

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "omvira/Prelude.h"

namespace omvira::GridTextureFactory {

/// One cell with lines along two edges, which makes a grid when it is repeated. Sizes are in pixels.
TexturePtr Create(int size, int lineWidth, const Color& lineColor, const Color& fillColor);

}  // namespace omvira::GridTextureFactory
