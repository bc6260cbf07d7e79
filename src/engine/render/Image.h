/*
 * Holds a picture as one flat list of pixels, row after row.
 */
#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Pixels in memory, bottom row first.
struct Image {
    Image() = default;
    Image(int imageWidth, int imageHeight, Color32 fill = {})
        : width(imageWidth), height(imageHeight), pixels(static_cast<std::size_t>(width) * height, fill) {}

    // In a picture 4 wide, (1, 2) is entry 2 · 4 + 1 = 9.
    [[nodiscard]] Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // The sides stand before `pixels`, because its initializer reads them.
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace engine
