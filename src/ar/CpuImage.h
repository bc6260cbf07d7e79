#pragma once

#include <cstdint>
#include <span>

namespace ar {

enum class PixelFormat {
    Unknown,
    OneByte,
    DepthMillimeters,  ///< 16 bits, little-endian; 0 for none
    DepthMeters,       ///< a 32-bit float
};

/// A sensor's image of one plane. It borrows its bytes, which stand until the frame's end.
struct CpuImage {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Unknown;
    std::span<const std::uint8_t> bytes;
    int rowStride = 0;       ///< bytes
    int pixelStride = 0;     ///< bytes
    double timestamp = 0.0;  ///< seconds on the camera's clock
};

}  // namespace ar
