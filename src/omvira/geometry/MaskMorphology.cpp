#include "omvira/geometry/MaskMorphology.h"

#include <algorithm>
#include <functional>

namespace omvira::MaskMorphology {
namespace {

/// Merges into each cell of `target`, the border aside, what `fold` makes of the block around it in `source`.
/// Free of branches and bounds checks, so that it is vectorised.
template <class Fold, class Merge>
void SweepInterior(MaskView source, MaskSpan target, int width, int height, Fold fold, Merge merge) {
    for (int z = 1; z < height - 1; ++z) {
        const uint8_t* row = &source[width * z];
        const uint8_t* below = row - width;
        const uint8_t* above = row + width;
        uint8_t* output = &target[width * z];
        const auto column = [&](int x) { return fold(fold(below[x], row[x]), above[x]); };
        for (int x = 1; x < width - 1; ++x)
            output[x] = merge(output[x], fold(fold(column(x - 1), column(x)), column(x + 1)));
    }
}

/// Sets each cell of `target` whose whole block is set in `source`.
void AddWhereAll(MaskView source, MaskSpan target, int width, int height) {
    SweepInterior(source, target, width, height, std::bit_and<uint8_t>(), std::bit_or<uint8_t>());
}

/// Clears each cell of `target` whose whole block is clear in `source`.
void KeepWhereAny(MaskView source, MaskSpan target, int width, int height) {
    SweepInterior(source, target, width, height, std::bit_or<uint8_t>(), std::bit_and<uint8_t>());
    for (int z = 0; z < height; ++z) {
        const int step = z == 0 || z == height - 1 ? 1 : std::max(width - 1, 1);
        for (int x = 0; x < width; x += step) {
            uint8_t& cell = target[x + width * z];
            cell = cell && Any(source, width, height, x, z);
        }
    }
}

}  // namespace

void Close(MaskSpan mask, int width, int height, MaskView locked, MaskSpan scratch) {
    Dilate(mask, scratch, width, height, locked);
    AddWhereAll(scratch, mask, width, height);
}

void Open(MaskSpan mask, int width, int height, MaskView locked, MaskSpan scratch) {
    if (width <= 0 || height <= 0) return;
    const int count = width * height;
    std::fill_n(scratch.begin(), count, false);
    AddWhereAll(mask, scratch, width, height);
    KeepWhereAny(scratch, mask, width, height);
    if (locked.empty()) return;
    for (int i = 0; i < count; ++i) mask[i] &= locked[i] ^ 1;
}

void Dilate(MaskView source, MaskSpan target, int width, int height, MaskView locked) {
    if (width <= 0 || height <= 0) return;
    const int count = width * height;
    std::fill_n(target.begin(), count, true);
    KeepWhereAny(source, target, width, height);
    if (locked.empty()) return;
    for (int i = 0; i < count; ++i) target[i] &= source[i] | (locked[i] ^ 1);
}

bool Any(MaskView cells, int width, int height, int x, int z) {
    for (int row = std::max(z - 1, 0); row <= std::min(z + 1, height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
            if (cells[column + width * row]) return true;
        }
    }
    return false;
}

}  // namespace omvira::MaskMorphology
