#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/media/VideoStream.h"
#include "platform/media/VideoPacing.h"

namespace platform {

/// A local video file. Its pictures are decoded while they play.
class VideoFile {
public:
    /// Throws a `FileError` unless the file has a length and a first picture.
    VideoFile(std::string filePath, VideoPacing videoPacing);

    [[nodiscard]] double Seconds() const { return seconds; }

    /// The pictures as they are stored, with the rotation that the file states: what a phone's camera gives.
    [[nodiscard]] std::unique_ptr<VideoStream> OpenAsStored() const { return Open(false); }
    [[nodiscard]] std::unique_ptr<VideoStream> OpenUpright() const { return Open(true); }

private:
    [[nodiscard]] std::unique_ptr<VideoStream> Open(bool turnsUpright) const;

    std::string path;
    VideoPacing pacing;
    double seconds = 0.0;
};

/// With its sound track. Throws a `FileError`.
VideoClipPtr LoadVideoClip(const std::string& path, VideoPacing pacing);

}  // namespace platform
