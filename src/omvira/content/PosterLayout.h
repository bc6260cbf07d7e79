#pragma once

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

/// The size rules of a video that lies on a printed image.
namespace omvira::PosterLayout {

/// The local scale at which a quad that lies flat under a parent of that scale covers the image (metres).
Vector3 QuadScale(const Vector2& imageSize, const Vector3& parentScale);

/// Keeps the width and takes the height from the pixels' aspect, or from 16:9 when they have none.
Vector2 FitWidth(float width, int pixelWidth, int pixelHeight);

}  // namespace omvira::PosterLayout
