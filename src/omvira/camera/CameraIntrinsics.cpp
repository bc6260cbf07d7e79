/*
 * Derives focal length and centre of a shown picture by similar triangles, and rescales them.
 */
#include "omvira/camera/CameraIntrinsics.h"

namespace omvira {
namespace {

constexpr float MinQuadHeight = 0.0001f;  ///< metres

}  // namespace

CameraIntrinsics CameraIntrinsics::FromDisplayedImage(int width, int height, float distance, float quadHeight) {
    const Vector2 size(width, height);
    // 480 pixels on a quad 2 high at distance 1 give a focal length of 240. The minimum keeps a
    // zero height from dividing.
    return {size.y * distance / std::max(quadHeight, MinQuadHeight), size * 0.5f, width, height};
}

CameraIntrinsics CameraIntrinsics::Scaled(float factor) const {
    const Vector2 size = Vector2(width, height) * factor;
    return {focal * factor, principal * factor, RoundToInt(size.x), RoundToInt(size.y)};
}

}  // namespace omvira
