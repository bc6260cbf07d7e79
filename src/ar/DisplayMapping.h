#pragma once

#include "ar/Prelude.h"
#include "engine/math/Matrix.h"
#include "engine/render/Material.h"

namespace ar {

/// Tells a material of a shader with `SensorImage.glsl` how its image lies on the screen.
inline void SetDisplayMapping(Material& material, const Matrix4x4& displayMatrix) {
    material.Set("_ViewportToU", displayMatrix[0]);
    material.Set("_ViewportToV", displayMatrix[1]);
}

}  // namespace ar
