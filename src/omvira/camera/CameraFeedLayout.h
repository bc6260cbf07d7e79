#pragma once

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

/// How the quad of the camera picture stands in front of the view camera.
struct CameraFeedPlacement {
    Vector3 scale;                 ///< applied before the turn
    float rotationDegrees = 0.0f;  ///< about the view axis
    bool flipVertical = false;
};

/// Makes a camera picture cover the view, upright and cropped rather than stretched.
namespace CameraFeedLayout {

/// All zero while the view or the picture has no size. `rotationAngle` is the camera's, in degrees clockwise.
CameraFeedPlacement Compute(float viewHeight, float viewAspect, int textureWidth, int textureHeight, int rotationAngle,
                            bool verticallyMirrored);

/// The smallest size of that aspect that covers the view.
Vector2 CoverSize(float viewHeight, float viewAspect, float imageAspect);

}  // namespace CameraFeedLayout
}  // namespace omvira
