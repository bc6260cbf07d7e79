#pragma once

#include "engine/render/Image.h"
#include "platform/media/MediaInput.h"

namespace platform {

/// Turns decoded frames into images, to the same pixels on every processor.
class PictureConverter {
public:
    /// `source` is named when the frame cannot be converted.
    Image Convert(const AVFrame& frame, const MediaInput& source);

private:
    FFmpegPtr<SwsContext> scaler;
    FFmpegPtr<AVFrame> rgba{av_frame_alloc()};
};

}  // namespace platform
