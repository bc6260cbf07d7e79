/*
 * Records each (x, z, bin) triple once a frame in an open-addressing table, whose slots expire
 * when the stamp advances.
 */
#include "omvira/scan/map/FrameCellSet.h"

#include <limits>

#include "omvira/scan/map/FlatMap.h"

namespace omvira {

namespace {

std::uint64_t KeyOf(int x, int z, int bin) {
    // The mask gives negative values a fixed pattern too: -1 becomes 0xfffff.
    const auto low20Bits = [](int value) { return static_cast<std::uint64_t>(value & 0xfffff); };
    return low20Bits(x) << 40 | low20Bits(z) << 20 | low20Bits(bin);
}

}  // namespace

void FrameCellSet::NextFrame() {
    entries = 0;
    if (++stamp < std::numeric_limits<int>::max()) return;
    std::fill(stamps.begin(), stamps.end(), 0);
    stamp = 1;
}

bool FrameCellSet::Add(int x, int z, int bin) {
    // A full set answers false for a new triple as well, just as for a duplicate.
    if (entries >= MaxEntries) return false;
    const std::uint64_t key = KeyOf(x, z, bin);
    std::size_t slot = HashSlot(key, SlotBits);
    for (; stamps[slot] == stamp; slot = (slot + 1) & Mask) {
        if (keys[slot] == key) return false;
    }
    keys[slot] = key;
    stamps[slot] = stamp;
    ++entries;
    return true;
}

}  // namespace omvira
