#pragma once

#include <optional>
#include <span>
#include <vector>

#include "omvira/geometry/MinAreaRectangle.h"

namespace omvira {

class ObstacleGrid;

/// Finds the straight cut after which two rectangles hold a group of cells more tightly than one.
class ObstacleCutter {
public:
    static constexpr size_t MinCells = 8;        ///< on either side of a cut
    static constexpr float MaxCutArea = 0.999f;  ///< share of the uncut box that a cut must get below

    /// Cuts across one of the box's axes: reorders `cells` and returns how many lie before the cut.
    std::optional<size_t> TryCut(const ObstacleGrid& grid, const OrientedRectangle& box, std::span<Vector2Int> cells);

    /// Cuts across the middle of the box's longer side, whether or not that saves area. Returns as `TryCut` does.
    static size_t Halve(const ObstacleGrid& grid, const OrientedRectangle& box, std::span<Vector2Int> cells);

private:
    /// The cells of a band across the cut's axis, with their centres as (along, across). A band is too narrow to be
    /// cut itself, so its cells need no sorting.
    struct Slice {
        Vector2 min{Infinity};
        Vector2 max{-Infinity};
        size_t count = 0;

        void Include(const Slice& other);
        [[nodiscard]] float Area() const;
    };

    struct CutCell {
        Vector2Int cell;
        Vector2 center;
        int slice = 0;
    };

    void SliceAlong(const ObstacleGrid& grid, std::span<const Vector2Int> cells, const YawAxes& axes);

    /// The best cut between the slices that beats `bestArea`, which it then replaces.
    std::optional<size_t> FindCut(float& bestArea);

    /// Writes the cells back slice by slice.
    void SortInto(std::span<Vector2Int> cells);

    std::vector<CutCell> cutCells;
    std::vector<Slice> slices;
    std::vector<Slice> rests;  ///< all slices from each one on
    std::vector<size_t> nextPlaces;
};

}  // namespace omvira
