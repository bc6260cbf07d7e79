/*
 * Samples a colour picture at a whole step and packs the luma of the pixels it keeps, without
 * averaging.
 */
#include "omvira/camera/recognition/GrayscaleConverter.h"

namespace omvira::GrayscaleConverter {
namespace {

/// By the weights of BT.601, in 256ths.
std::uint8_t Luma(const Color32& pixel) {
    // The weights add up to 256, so white gives exactly 255 and the cast cannot overflow.
    return static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
}

}  // namespace

std::vector<std::uint8_t> FromColor32(std::span<const Color32> pixels, int width, int height, int step,
                                      bool flipVertical) {
    step = std::max(step, 1);
    const int columns = width / step;
    const int rows = height / step;

    std::vector<std::uint8_t> gray;
    gray.reserve(static_cast<std::size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row) {
        // With height 720 and step 2, a flipped read runs from row 719 to row 1.
        const std::size_t sourceRow = flipVertical ? height - 1 - step * row : step * row;
        for (int column = 0; column < columns; ++column) {
            const Color32 pixel = pixels[sourceRow * width + static_cast<std::size_t>(step) * column];
            gray.push_back(Luma(pixel));
        }
    }
    return gray;
}

}  // namespace omvira::GrayscaleConverter
