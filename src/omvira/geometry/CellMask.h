#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace omvira {

/// One flag a cell, 0 or 1, row by row: column x of row z is entry x + width·z. Bytes in place of bits let the
/// compiler work on many cells at once.
using CellMask = std::vector<uint8_t>;
using MaskView = std::span<const uint8_t>;
using MaskSpan = std::span<uint8_t>;

}  // namespace omvira
