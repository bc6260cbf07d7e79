#pragma once

#include <span>

#include "engine/math/Matrix.h"
#include "platform/Prelude.h"

namespace platform {

/// glTF is right-handed. Turning x round keeps a model's front at +z, and its left hand on its left.
namespace Handedness {
inline constexpr Vector4 OfVector{-1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 OfRotation{1.0f, -1.0f, -1.0f, 1.0f};

/// From sixteen numbers, column by column.
Matrix4x4 Convert(std::span<const double> numbers);
}  // namespace Handedness

}  // namespace platform
