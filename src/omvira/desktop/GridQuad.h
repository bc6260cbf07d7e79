#pragma once

#include "engine/Forward.h"
#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

struct OmviraTheme;

/// The look that the virtual ground and the virtual wall share.
namespace GridQuad {

inline constexpr float CellSizeMeters = 0.5f;

/// A child "Grid" in the parent's x-y plane, with a material of its own. None without the theme's ground material.
MeshRenderer* TryCreate(SceneObject& parent, const Vector2& sizeMeters, const OmviraTheme* theme);

}  // namespace GridQuad
}  // namespace omvira
