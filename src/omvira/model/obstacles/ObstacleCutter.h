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

private:
    struct CutCell {
        Vector2Int cell;
        float along = 0.0f;
        float across = 0.0f;
    };

    void SortAlong(const ObstacleGrid& grid, std::span<const Vector2Int> cells, const Vector2& axis,
                   const Vector2& across);

    /// The best cut of `sorted` that beats `bestArea`, which it then replaces.
    std::optional<size_t> FindCut(float& bestArea);

    std::vector<CutCell> sorted;
    std::vector<float> widthAfter;  ///< m across of the cells from each one on
};

}  // namespace omvira
