/*
 * Checks the mask algorithms against slow reference versions on the same set of random masks. The
 * reference mask treats cells beyond its border as unset, which fixes what the fast code must do
 * at the edges. Morphology and regions are compared cell by cell, while traced contours are turned
 * back into cells by a point-in-polygon test. A small ring with known corners then pins down the
 * order, start and direction of the loops.
 */
#include <random>

#include "omvira/geometry/ContourTracer.h"
#include "omvira/geometry/MaskMorphology.h"
#include "omvira/geometry/MaskRegions.h"
#include "omvira/geometry/PolygonMath.h"
#include "support/Near.h"

namespace omvira {
namespace {

/// A mask with the slow and obvious form of each operation.
struct PlainMask {
    int width;
    int height;
    CellMask cells = CellMask(width * height);

    [[nodiscard]] bool At(int x, int z) const {
        return x >= 0 && x < width && z >= 0 && z < height && cells[x + width * z];
    }

    // Counts the set cells in the 3 by 3 block, the middle one included, so 9 means a full block
    // and a cell on the border can never reach it.
    [[nodiscard]] int Around(int x, int z) const {
        int count = 0;
        for (int i = 0; i < 9; ++i) count += At(x - 1 + i % 3, z - 1 + i / 3);
        return count;
    }

    // Builds a new mask by asking the rule for each cell; the rule may read this mask freely,
    // since the result is separate.
    template <class Rule>
    [[nodiscard]] PlainMask Where(Rule rule) const {
        PlainMask result{width, height};
        for (int i = 0; i < width * height; ++i) result.cells[i] = rule(i % width, i / width);
        return result;
    }

    void Flood(int x, int z, int region, bool overCorners, std::vector<int>& regions) const {
        if (!At(x, z) || regions[x + width * z] >= 0) return;
        regions[x + width * z] = region;
        for (int i = 0; i < 9; ++i) {
            // Odd steps are the four side neighbours: 1 and 7 lie in the rows before and after, 3
            // and 5 in the same row. Step 4 is the cell itself, which already has its region and
            // returns at once.
            if (overCorners || i % 2 == 1) Flood(x - 1 + i % 3, z - 1 + i / 3, region, overCorners, regions);
        }
    }

    // Numbers regions in the order a row-by-row scan first meets them and leaves unset cells at
    // -1. MaskRegions has to number them alike to pass.
    [[nodiscard]] std::vector<int> Regions(bool overCorners) const {
        std::vector<int> regions(cells.size(), -1);
        int count = 0;
        for (int i = 0; i < width * height; ++i) {
            if (cells[i] && regions[i] < 0) Flood(i % width, i / width, count++, overCorners, regions);
        }
        return regions;
    }
};

/// Sparse to nearly full, from a single cell to rows of several machine words.
std::vector<PlainMask> RandomMasks() {
    // The fixed seed gives the same 60 masks on each call, so a failure can be repeated.
    std::mt19937 random(1);
    std::vector<PlainMask> masks;
    for (const int width : {1, 2, 3, 10, 21}) {
        for (const int height : {1, 3, 14}) {
            for (const unsigned percent : {10, 45, 60, 90}) {
                masks.push_back(PlainMask{width, height}.Where([&](int, int) { return random() % 100 < percent; }));
            }
        }
    }
    return masks;
}

TEST(MaskMorphology, ClosesAndOpensAroundLockedCells) {
    for (const PlainMask& mask : RandomMasks()) {
        // Locks a scattered few cells whether set or not, for example (4, 0), where 28 % 23 is 5.
        const PlainMask locked = mask.Where([](int x, int z) { return (x * 7 + z * 3) % 23 == 5; });
        const PlainMask grown =
            mask.Where([&](int x, int z) { return mask.At(x, z) || (!locked.At(x, z) && mask.Around(x, z) > 0); });
        const PlainMask eroded = mask.Where([&](int x, int z) { return mask.Around(x, z) == 9; });
        // Closing never clears a set cell, and it fills a gap only if the whole block has grown,
        // so an unset locked cell keeps the gaps around it open.
        const auto isClosed = [&](int x, int z) { return mask.At(x, z) || grown.Around(x, z) == 9; };
        // Opening also clears locked cells that were set.
        const auto isOpened = [&](int x, int z) { return !locked.At(x, z) && eroded.Around(x, z) > 0; };

        // Starts full so that a result relying on a cleared scratch buffer fails.
        CellMask scratch(mask.cells.size(), true);
        CellMask closed = mask.cells;
        MaskMorphology::Close(closed, mask.width, mask.height, locked.cells, scratch);
        EXPECT_EQ(closed, mask.Where(isClosed).cells);
        CellMask opened = mask.cells;
        MaskMorphology::Open(opened, mask.width, mask.height, locked.cells, scratch);
        EXPECT_EQ(opened, mask.Where(isOpened).cells);
    }
}

TEST(MaskRegions, FindsWhatAFloodFillFinds) {
    MaskRegions regions;
    for (const PlainMask& mask : RandomMasks()) {
        for (const bool overCorners : {false, true}) {
            using enum MaskRegions::Connection;
            regions.Find(mask.cells, mask.width, mask.height, true, overCorners ? SidesAndCorners : Sides);
            std::vector<int> found(mask.cells.size(), -1);
            for (const MaskRegions::Run& run : regions.Runs()) {
                // A run's end is exclusive.
                for (int x = run.start; x < run.end; ++x) found[x + mask.width * run.row] = run.region;
            }
            EXPECT_EQ(found, mask.Regions(overCorners));
            for (int i = 0; i < std::ssize(regions.Sizes()); ++i) {
                EXPECT_EQ(regions.Sizes()[i], std::count(found.begin(), found.end(), i));
            }
        }
    }
}

TEST(ContourTracer, EnclosesExactlyTheSetCellsAlsoAtTheMasksBorder) {
    ContourTracer tracer(1.0f);
    std::vector<Loop> loops;
    for (const PlainMask& mask : RandomMasks()) {
        tracer.Trace(mask.cells, mask.width, mask.height, -4, 7, loops);
        // The contour cuts cell corners through the middles of the sides, so its points lie at
        // whole or half coordinates. An offset of 0.45 stays inside a lone cell's diamond yet
        // avoids being level with a corner.
        const auto isInside = [&](int x, int z) { return PolygonMath::Contains(loops, Vector2(x - 4, z + 7) + 0.45f); };
        EXPECT_EQ(mask.Where(isInside).cells, mask.cells);

        const std::vector<int> regions = mask.Regions(false);
        const auto isOuter = [](const Loop& loop) { return PolygonMath::SignedArea(loop) > 0.0f; };
        // Cells touching only at a corner count as separate outlines. An empty mask has -1 as its
        // highest region and so expects 0.
        EXPECT_EQ(std::count_if(loops.begin(), loops.end(), isOuter),
                  *std::max_element(regions.begin(), regions.end()) + 1);
    }
}

TEST(ContourTracer, WalksARingOutsideFirstAndItsHoleClockwise) {
    std::vector<Loop> loops;
    ContourTracer(2.0f).Trace(CellMask{1, 1, 1, 1, 0, 1, 1, 1, 1}, 3, 3, 0, 0, loops);
    ASSERT_EQ(loops.size(), 2u);
    // Three side middles on each of the four sides; the first is the lower side of the first cell,
    // at (1, 0) for cells of size 2.
    EXPECT_EQ(loops[0].size(), 12u);
    EXPECT_EQ(loops[0][0], Vector2(1, 0));
    EXPECT_EQ(loops[1], (Loop{{3, 2}, {2, 3}, {3, 4}, {4, 3}}));
}

}  // namespace
}  // namespace omvira
