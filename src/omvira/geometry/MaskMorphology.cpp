#include "omvira/geometry/MaskMorphology.h"

#include <algorithm>
#include <functional>

namespace omvira::MaskMorphology {
namespace {

template <class Word>
Word Load(const uint8_t* cells) {
    Word word;
    std::memcpy(&word, cells, sizeof word);
    return word;
}

/// Writes `compute(load)` over the cells of `target`, eight at a time while they last. `load(cells)`
/// reads as many cells of any mask, at the same place.
template <class Compute>
void Sweep(uint8_t* target, int count, Compute compute) {
    constexpr int WordSize = sizeof(uint64_t);
    int i = 0;
    for (; i + WordSize <= count; i += WordSize) {
        const uint64_t word = compute([i](const uint8_t* cells) { return Load<uint64_t>(cells + i); });
        std::memcpy(target + i, &word, WordSize);
    }
    for (; i < count; ++i) target[i] = compute([i](const uint8_t* cells) { return cells[i]; });
}

/// Merges into each cell of `target`, the border aside, what `fold` makes of the block around it in `source`.
template <class Fold, class Merge>
void SweepInterior(MaskView source, MaskSpan target, int width, int height, Fold fold, Merge merge) {
    if (width < 3) return;
    for (int z = 1; z < height - 1; ++z) {
        const uint8_t* centers = &source[1 + width * z];
        uint8_t* output = &target[1 + width * z];
        Sweep(output, width - 2, [=](auto load) {
            const auto three = [&](const uint8_t* at) { return fold(fold(load(at - 1), load(at)), load(at + 1)); };
            return merge(load(output), fold(fold(three(centers - width), three(centers)), three(centers + width)));
        });
    }
}

/// Sets each cell of `target` whose whole block is set in `source`.
void AddWhereAll(MaskView source, MaskSpan target, int width, int height) {
    SweepInterior(source, target, width, height, std::bit_and(), std::bit_or());
}

/// Clears each cell of `target` whose whole block is clear in `source`.
void KeepWhereAny(MaskView source, MaskSpan target, int width, int height) {
    SweepInterior(source, target, width, height, std::bit_or(), std::bit_and());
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
    Sweep(mask.data(), count, [=](auto load) { return load(mask.data()) & ~load(locked.data()); });
}

void Dilate(MaskView source, MaskSpan target, int width, int height, MaskView locked) {
    if (width <= 0 || height <= 0) return;
    const int count = width * height;
    std::fill_n(target.begin(), count, true);
    KeepWhereAny(source, target, width, height);
    if (locked.empty()) return;
    Sweep(target.data(), count,
          [=](auto load) { return load(source.data()) | (load(target.data()) & ~load(locked.data())); });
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
