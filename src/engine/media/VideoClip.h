#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/media/VideoStream.h"

namespace engine {

/// A video. Each of its players decodes the pictures for itself.
struct VideoClip {
    std::string name;
    double seconds = 0.0;     ///< above 0
    AudioClipPtr soundTrack;  ///< the first one; none for a silent video

    /// Its upright pictures from the beginning.
    std::function<std::unique_ptr<VideoStream>()> open;
};

}  // namespace engine
