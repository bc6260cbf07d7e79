#pragma once

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The pinhole model of a camera picture as it is shown, all in pixels of that picture.
struct CameraIntrinsics {
    /// Of a picture that fills a quad of that height, that far in front of the view camera.
    static CameraIntrinsics FromDisplayedImage(int width, int height, float distance, float quadHeight);

    /// Of the same picture, resized.
    [[nodiscard]] CameraIntrinsics Scaled(float factor) const;

    float focal = 0.0f;
    Vector2 principal;
    int width = 0;
    int height = 0;
};

}  // namespace omvira
