/*
 * Works out scale, turn and flip of the camera picture from sizes and angles alone.
 */
#include "omvira/camera/CameraFeedLayout.h"

namespace omvira::CameraFeedLayout {

CameraFeedPlacement Compute(float viewHeight, float viewAspect, int textureWidth, int textureHeight, int rotationAngle,
                            bool verticallyMirrored) {
    if (viewAspect <= 0.0f || viewHeight <= 0.0f || textureWidth <= 0 || textureHeight <= 0) return {};

    const bool isSideways = std::abs(rotationAngle) % 180 == 90;
    const Vector2 pixels(textureWidth, textureHeight);
    const Vector2 shown = CoverSize(viewHeight, viewAspect, isSideways ? pixels.y / pixels.x : pixels.x / pixels.y);
    // The scale comes before the turn, so at 90 degrees the width shown must go into y and the
    // height into x.
    return {.scale = isSideways ? Vector3(shown.y, shown.x, 1.0f) : Vector3(shown, 1.0f),
            .rotationDegrees = static_cast<float>(-rotationAngle),
            .flipVertical = verticallyMirrored};
}

Vector2 CoverSize(float viewHeight, float viewAspect, float imageAspect) {
    // For a view 3 wide and 2 high, an image aspect of 2 gives 4 by 2, and one of 1 gives 3 by 3.
    if (viewAspect <= imageAspect) return {imageAspect * viewHeight, viewHeight};
    const float width = viewHeight * viewAspect;
    return {width, width / imageAspect};
}

}  // namespace omvira::CameraFeedLayout
