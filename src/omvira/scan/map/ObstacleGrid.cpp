/*
 * Sizes and empties the window for a new fill, and settles which of several marks on one cell is
 * kept.
 */
#include "omvira/scan/map/ObstacleGrid.h"

namespace omvira {

void ObstacleGrid::Reset(int originX, int originZ, int width, int depth) {
    SetWindow({originX, originZ}, {std::max(width, 1), std::max(depth, 1)});
    cells.assign(CellCount(), Cell{});
}

void ObstacleGrid::Set(int index, float top, float cellConfidence, int levelId) {
    Cell& cell = cells[index];
    cell.confidence = std::max(cell.confidence, cellConfidence);
    // The confidence has already risen by now, so even a mark dropped here adds to it.
    if (cell.blocked && levelId == NoLevel && cell.level != NoLevel) return;
    cell.blocked = true;
    cell.top = top;
    cell.level = levelId;
}

}  // namespace omvira
