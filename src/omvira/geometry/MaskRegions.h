#pragma once

#include <vector>

#include "omvira/geometry/CellMask.h"

namespace omvira {

/// Finds the connected regions of a mask. It works on runs of cells, so wide areas cost next to nothing.
class MaskRegions {
public:
    enum class Connection { Sides, SidesAndCorners };

    /// The cells of one row from `start` up to, and without, `end`.
    struct Run {
        int row = 0;
        int start = 0;
        int end = 0;
        int region = 0;
    };

    /// Groups the cells whose flag equals `value`. Regions are numbered from 0 in the order of their first cells.
    void Find(MaskView mask, int width, int height, bool value, Connection connection);

    [[nodiscard]] std::span<const Run> Runs() const { return runs; }

    /// How many cells each region has.
    [[nodiscard]] std::span<const int> Sizes() const { return sizes; }

private:
    void AddRuns(MaskView cells, int row, bool value);
    void JoinRows(int lowerStart, int upperStart, int reach);
    int RootOf(int run);
    void NumberRegions();

    std::vector<Run> runs;
    std::vector<int> parents;  ///< for each run an earlier one of its region, or itself
    std::vector<int> sizes;
};

}  // namespace omvira
