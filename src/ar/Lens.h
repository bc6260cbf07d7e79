#pragma once

#include "ar/Provider.h"

namespace ar {

/// A pinhole sensor. Its space has x to the image's right, y to its top and z forward. Pixel coordinates run from
/// the top left corner of the image, so the first pixel's centre is (0.5, 0.5).
struct Lens {
    Vector2Int size;
    Vector2 focalLength;     ///< pixels
    Vector2 principalPoint;  ///< pixels

    /// For a point in front of the sensor.
    [[nodiscard]] Vector2 ToPixel(const Vector3& sensorPoint) const {
        return principalPoint + focalLength * Vector2(sensorPoint.x, -sensorPoint.y) / sensorPoint.z;
    }

    /// The point behind a pixel at a depth of 1.
    [[nodiscard]] Vector3 ToDirection(const Vector2& pixel) const {
        const Vector2 offset = (pixel - principalPoint) / focalLength;
        return {offset.x, -offset.y, 1.0f};
    }

    /// The camera of a screen that the image covers, cropped, when the screen is rolled against the sensor by
    /// `ScreenRoll(quarterTurns)`.
    [[nodiscard]] CameraFrame FrameOn(const Vector2& screenSize, int quarterTurns, const Pose& sensorPose) const;
};

inline Quaternion ScreenRoll(int quarterTurns) {
    return Euler(0.0f, 0.0f, 90.0f * static_cast<float>(quarterTurns));
}

}  // namespace ar
