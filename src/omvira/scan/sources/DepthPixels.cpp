/*
 * Reads single depths or whole rows out of raw image bytes with arbitrary strides. `TryCreate`
 * checks formats, sizes and strides once, and the pixel readers then rely on that and do not check
 * the byte range again. The images' bytes are borrowed, so they must outlive the object.
 */
#include "omvira/scan/sources/DepthPixels.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace omvira {

namespace {

static_assert(std::endian::native == std::endian::little, "pixels are read in the processor's byte order");

int BytesPerPixel(ar::PixelFormat format) {
    switch (format) {
        case ar::PixelFormat::OneByte: return 1;
        case ar::PixelFormat::DepthMillimeters: return 2;
        case ar::PixelFormat::DepthMeters: return 4;
        case ar::PixelFormat::Unknown: break;
    }
    return 0;
}

// Computed in 64 bits, so that a large stride times a row cannot overflow an `int`.
std::int64_t OffsetOf(const ar::CpuImage& image, int x, int y) {
    return std::int64_t{y} * image.rowStride + std::int64_t{x} * image.pixelStride;
}

/// Every pixel has bytes of its own, and the last one's lie inside the plane.
bool IsWhole(const ar::CpuImage& image) {
    const int bytes = BytesPerPixel(image.format);
    if (image.width <= 0 || image.height <= 0 || image.pixelStride < bytes) return false;
    // The last row may lack its padding. At 160×120 with 2-byte pixels and a row stride of 384,
    // the plane needs 119 · 384 + 320 = 46016 bytes, not 46080.
    return image.rowStride >= OffsetOf(image, image.width - 1, 0) + bytes &&
           OffsetOf(image, image.width - 1, image.height - 1) + bytes <= std::ssize(image.bytes);
}

template <class Pixel>
Pixel PixelAt(const ar::CpuImage& image, int x, int y) {
    Pixel pixel;
    // Copied rather than cast, because the strides need not leave a pixel aligned for its type.
    std::memcpy(&pixel, image.bytes.data() + OffsetOf(image, x, y), sizeof pixel);
    return pixel;
}

template <class Pixel>
void UnpackRow(const ar::CpuImage& image, int y, Pixel* row) {
    // Tightly packed pixels are copied in one go; with wider strides, the bytes in between must be
    // skipped.
    if (image.pixelStride == sizeof(Pixel)) {
        std::memcpy(row, image.bytes.data() + OffsetOf(image, 0, y), sizeof(Pixel) * image.width);
        return;
    }
    for (int x = 0; x < image.width; ++x) row[x] = PixelAt<Pixel>(image, x, y);
}

}  // namespace

std::optional<DepthPixels> DepthPixels::TryCreate(const ar::CpuImage& depthImage, const ar::CpuImage* confidenceImage,
                                                  std::uint8_t minimumConfidence) {
    const bool holdsDepth =
        depthImage.format == ar::PixelFormat::DepthMeters || depthImage.format == ar::PixelFormat::DepthMillimeters;
    if (!holdsDepth || !IsWhole(depthImage)) return std::nullopt;

    DepthPixels pixels;
    pixels.depth = depthImage;
    pixels.minConfidence = minimumConfidence;
    // A confidence image of another size would be read at the wrong pixels or past its end.
    // Without one, `MetersAt` returns depths unfiltered.
    if (confidenceImage && confidenceImage->format == ar::PixelFormat::OneByte && IsWhole(*confidenceImage) &&
        confidenceImage->width == depthImage.width && confidenceImage->height == depthImage.height) {
        pixels.confidence = *confidenceImage;
    }
    return pixels;
}

std::uint16_t DepthPixels::ToMillimeters(float meters) {
    constexpr float Largest = std::numeric_limits<std::uint16_t>::max();
    // Not-a-number fails the comparison and gives 0. The limit comes before the cast, as
    // converting a float that is out of range is undefined. 1.2345 m gives 1234, and 70 m gives
    // 65535.
    return meters > 0.0f ? static_cast<std::uint16_t>(std::min(meters * MetersToMillimeters, Largest)) : 0;
}

float DepthPixels::MetersAt(int x, int y) const {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) return 0.0f;
    if (confidence && PixelAt<std::uint8_t>(*confidence, x, y) < minConfidence) return 0.0f;
    if (depth.format == ar::PixelFormat::DepthMeters) return PixelAt<float>(depth, x, y);
    return static_cast<float>(PixelAt<std::uint16_t>(depth, x, y)) * MillimetersToMeters;
}

float DepthPixels::MetersNear(int x, int y, int radius) const {
    // The squares may reach over the image's edge, where `MetersAt` returns 0 and the search
    // simply goes on.
    return FirstDepthNear(x, y, radius, [this](int column, int row) { return MetersAt(column, row); });
}

// `y` must lie inside the image; nothing here checks it.
void DepthPixels::CopyRow(int y, std::uint16_t* millimeters, std::uint8_t* confidences) const {
    if (depth.format == ar::PixelFormat::DepthMeters) {
        for (int x = 0; x < Width(); ++x) millimeters[x] = ToMillimeters(PixelAt<float>(depth, x, y));
    } else {
        UnpackRow(depth, y, millimeters);
    }
    UnpackRow(*confidence, y, confidences);
}

}  // namespace omvira
