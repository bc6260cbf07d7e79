#pragma once

#include <cstdint>
#include <vector>

#include "engine/Forward.h"
#include "omvira/Prelude.h"

namespace omvira {

struct GrayImage {
    std::vector<std::uint8_t> gray;  ///< luma, rows from top to bottom
    int width = 0;
    int height = 0;
};

namespace TexturePixelReader {

/// Shrinks a texture, which has pixels, to at most `maxSide` on its longer side.
GrayImage ReadGray(const Texture& texture, int maxSide);

}  // namespace TexturePixelReader
}  // namespace omvira
