#pragma once

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "support/Pixels.h"

namespace engine {

/// Where the main camera shows a point, in fractions of the screen from its bottom left.
inline Vector2 FractionOf(const Vector3& worldPoint) {
    return Camera::Main()->TryWorldToScreenPoint(worldPoint).value() / ScreenSize();
}

inline Color32 PixelOf(const Image& picture, const Vector3& worldPoint) {
    return Probe(picture, FractionOf(worldPoint).x, FractionOf(worldPoint).y);
}

}  // namespace engine
