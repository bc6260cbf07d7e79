#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Pose.h"
#include "omvira/camera/CameraIntrinsics.h"

namespace omvira {

/// A printed image for a detector to look for.
struct DetectorTarget {
    std::string name;
    std::vector<std::uint8_t> gray;  ///< luma, rows from top to bottom
    int width = 0;
    int height = 0;
    Vector2 physicalSize;  ///< metres
};

struct ImageDetection {
    std::string name;
    Pose cameraPose;  ///< in the view camera's space; its up axis points out of the image
    std::vector<Vector2> corners;
    int inliers = 0;
};

/// What a plug-in implements to find printed images in the device camera's picture; see `ImageTargetDetectors`.
/// `Detect` is called on another thread, one call at a time, and the detector may be destroyed on that thread.
class IImageTargetDetector {
public:
    virtual ~IImageTargetDetector() = default;

    /// Returns the names of the targets that it accepts. Called once, on the main thread, before any `Detect`.
    virtual std::vector<std::string> SetTargets(const std::vector<DetectorTarget>& targets) = 0;

    /// `gray` is luma, rows from top to bottom.
    virtual std::vector<ImageDetection> Detect(const std::vector<std::uint8_t>& gray, int width, int height,
                                               const CameraIntrinsics& intrinsics) = 0;
};

}  // namespace omvira
