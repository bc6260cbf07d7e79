#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "omvira/Prelude.h"

namespace omvira::GrayscaleConverter {

/// The luma of every `step`th pixel of every `step`th row, from the last row on when flipped.
std::vector<std::uint8_t> FromColor32(std::span<const Color32> pixels, int width, int height, int step,
                                      bool flipVertical);

}  // namespace omvira::GrayscaleConverter
