#pragma once

#include <functional>

#include "engine/media/DeviceCameras.h"
#include "platform/media/VideoPacing.h"

namespace platform {

/// The machine's V4L2 cameras, and video files that stand in for cameras.
class FFmpegCameras final : public DeviceCameras {
public:
    explicit FFmpegCameras(bool withRealCameras) : listsRealCameras(withRealCameras) {}

    /// Offers a file, played in a loop, under its name and ahead of the real cameras. Throws a `FileError`.
    void AddClip(const std::string& path, VideoPacing pacing);

    std::vector<CameraDevice> List() override;
    std::unique_ptr<VideoStream> Open(const std::string& name, const CameraFormat& format) override;

private:
    struct Source {
        std::string name;
        std::function<std::unique_ptr<VideoStream>(const CameraFormat&)> open;
    };

    void ListRealCameras();

    bool listsRealCameras;
    std::vector<Source> clips;
    std::vector<Source> listed;
};

}  // namespace platform
