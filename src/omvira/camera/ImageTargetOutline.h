#pragma once

#include "engine/Forward.h"
#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

struct OmviraTheme;

/// The thin frame around a recognised image.
namespace ImageTargetOutline {

inline constexpr float LineWidth = 0.004f;         ///< metres
inline constexpr float HeightAboveImage = 0.002f;  ///< metres

/// In the anchor's x-z plane; `size` is the printed size in metres.
LineRenderer& Create(SceneObject& anchor, const Vector2& size, const OmviraTheme* theme);

}  // namespace ImageTargetOutline
}  // namespace omvira
