#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace omvira {

/// One flag a cell, 0 or 1, row by row: column x of row z is entry x + width·z. Bytes in place of bits keep
/// single cells cheap, and can still be searched and combined many at a time.
using CellMask = std::vector<uint8_t>;
using MaskView = std::span<const uint8_t>;
using MaskSpan = std::span<uint8_t>;

/// Makes `mask` hold `isSet(index)` for each of `count` cells.
template <class IsSet>
void MarkCells(CellMask& mask, int count, IsSet isSet) {
    mask.resize(count);
    uint8_t* cells = mask.data();
    for (int i = 0; i < count; ++i) cells[i] = isSet(i);
}

/// The first entry from `from` on whose flag equals `value`; the size when there is none.
inline int FindCell(MaskView cells, int from, bool value) {
    const int count = static_cast<int>(cells.size());
    const void* found = from < count ? std::memchr(&cells[from], value, count - from) : nullptr;
    return found ? static_cast<int>(static_cast<const uint8_t*>(found) - cells.data()) : count;
}

/// Calls `visit(start, end)` for every run of cells whose flag equals `value`; `end` lies just past the run.
template <class Visit>
void ForEachRun(MaskView row, bool value, Visit visit) {
    for (int start = FindCell(row, 0, value); start < std::ssize(row);) {
        const int end = FindCell(row, start, !value);
        visit(start, end);
        start = FindCell(row, end, value);
    }
}

}  // namespace omvira
