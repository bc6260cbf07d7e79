/*
 * Works out the pose, the field of view and the image mapping for a screen that shows a cropped
 * part of the sensor's image.
 */
#include "ar/Lens.h"

namespace ar {

CameraFrame Lens::FrameOn(const Vector2& screenSize, int quarterTurns, const Pose& sensorPose) const {
    // Taking the nearer edge on each axis keeps a view centred on the principal point within the
    // image.
    Vector2 halfImage = glm::min(principalPoint, Vector2(size) - principalPoint) / focalLength;
    if (quarterTurns % 2 != 0) std::swap(halfImage.x, halfImage.y);
    // With half extents of 0.8 by 0.6 and a screen of 1000 by 2000, the smaller ratio 0.0003 gives
    // a half view of 0.3 by 0.6.
    const Vector2 halfView = screenSize * std::min(halfImage.x / screenSize.x, halfImage.y / screenSize.y);

    const Quaternion roll = ScreenRoll(quarterTurns);
    const auto uvAt = [&](const Vector2& viewport) {
        return ToPixel(roll * Vector3((viewport * 2.0f - 1.0f) * halfView, 1.0f)) / Vector2(size);
    };
    // The mapping is affine, so one corner and two edges describe it fully.
    const Vector2 corner = uvAt({0.0f, 0.0f});
    const Vector2 alongX = uvAt({1.0f, 0.0f}) - corner;
    const Vector2 alongY = uvAt({0.0f, 1.0f}) - corner;

    CameraFrame frame;
    frame.pose = {sensorPose.position, sensorPose.rotation * roll};
    frame.fieldOfView = 2.0f * std::atan(halfView.y) * RadToDeg;
    frame.displayMatrix[0] = {alongX.x, alongY.x, corner.x, 0.0f};
    frame.displayMatrix[1] = {alongX.y, alongY.y, corner.y, 0.0f};
    return frame;
}

}  // namespace ar
