/*
 * Converts a decoded frame to RGBA at its own size, then copies it into an image with the rows in
 * reverse order. The scaler and the RGBA frame are kept between calls and replaced only when the
 * input changes, so one converter serves one stream at a time.
 */
#include "platform/media/PictureConverter.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::string_view KnownPixels = "pictures in a common pixel format";
constexpr int ScalerFlags = SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;
constexpr int Unchanged = 1 << 16;  ///< contrast or saturation, in 16.16 fixed point

}  // namespace

Image PictureConverter::Convert(const AVFrame& frame, const MediaInput& source) {
    if (rgba->width != frame.width || rgba->height != frame.height) {
        // Unreferencing also resets the frame's fields, so format and sides must be set again
        // before the buffer is allocated.
        av_frame_unref(rgba.get());
        rgba->format = AV_PIX_FMT_RGBA;
        rgba->width = frame.width;
        rgba->height = frame.height;
        source.Check(av_frame_get_buffer(rgba.get(), 0), KnownPixels);
    }

    // Ownership passes through the call: it returns the same context if the parameters match, or
    // else frees it and makes another.
    scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                      AV_PIX_FMT_RGBA, ScalerFlags, nullptr, nullptr, nullptr));
    if (!scaler) source.Check(AVERROR(EINVAL), KnownPixels);
    const int* matrix = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(scaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, Unchanged,
                             Unchanged);
    source.Check(sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, rgba->data, rgba->linesize),
                 KnownPixels);

    Image image(frame.width, frame.height);
    for (int y = 0; y < image.height; ++y) {
        // With a height of 4, image row 0 comes from frame row 3. Rows are copied singly because
        // `linesize` may include padding.
        const std::uint8_t* row = rgba->data[0] + static_cast<std::ptrdiff_t>(image.height - 1 - y) * rgba->linesize[0];
        std::memcpy(&image.At(0, y), row, sizeof(Color32) * image.width);
    }
    return image;
}

}  // namespace platform
