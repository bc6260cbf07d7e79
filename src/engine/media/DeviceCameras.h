#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/media/VideoStream.h"

namespace engine {

struct CameraDevice {
    std::string name;  ///< no two cameras share one
    bool isFrontFacing = false;
};

/// What a camera is asked for; it gives the nearest that it can.
struct CameraFormat {
    int width = 0;   ///< pixels
    int height = 0;  ///< pixels
    int framesPerSecond = 0;
};

/// The port to the machine's cameras.
class DeviceCameras {
public:
    virtual ~DeviceCameras() = default;

    virtual std::vector<CameraDevice> List() = 0;

    /// Returns before the camera has started. Throws when there is none of that name.
    virtual std::unique_ptr<VideoStream> Open(const std::string& name, const CameraFormat& format) = 0;
};

}  // namespace engine
