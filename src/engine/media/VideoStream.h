#pragma once

#include <optional>

#include "engine/render/Image.h"

namespace engine {

/// How a picture lies.
struct PictureOrientation {
    int rotationAngle = 0;  ///< degrees that it must be turned clockwise to stand upright
    bool isVerticallyMirrored = false;
};

struct VideoFrame {
    Image image;
    PictureOrientation orientation;
};

/// Moving pictures without end: those of a camera, or those of a clip over and over.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    /// The newest picture that is due `seconds` after the start, unless it was handed out before or is not ready yet.
    /// The time never runs backwards. Throws when the source has failed.
    virtual std::optional<VideoFrame> TryAdvance(double seconds) = 0;
};

}  // namespace engine
