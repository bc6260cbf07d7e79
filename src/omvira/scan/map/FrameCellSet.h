#pragma once

#include <cstdint>
#include <vector>

namespace omvira {

/// Tells whether a (cell, height bin) is new in this frame, so that a surface near the camera, where points are
/// dense, gives no more height samples than a distant one. A fixed table: starting a frame costs nothing.
class FrameCellSet {
public:
    static constexpr int SlotBits = 14;
    static constexpr int Slots = 1 << SlotBits;
    static constexpr int Mask = Slots - 1;
    static constexpr int MaxEntries = 12288;

    void NextFrame();

    /// True when the key is new. A full set answers false for the rest of the frame.
    bool Add(int x, int z, int bin);

    [[nodiscard]] int Count() const { return entries; }

private:
    std::vector<std::uint64_t> keys = std::vector<std::uint64_t>(Slots);
    std::vector<int> stamps = std::vector<int>(Slots);
    int stamp = 1;
    int entries = 0;
};

}  // namespace omvira
