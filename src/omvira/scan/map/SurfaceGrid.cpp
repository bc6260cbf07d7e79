/*
 * Moves the reusable window to a new place and size and overwrites its layers with empty values,
 * so no cell of the previous level survives.
 */
#include "omvira/scan/map/SurfaceGrid.h"

#include <stdexcept>

namespace omvira {

void SurfaceGrid::Reset(int originX, int originZ, int width, int depth, float cellPriorWeight) {
    if (width <= 0 || depth <= 0) throw std::out_of_range("width: A surface grid needs at least one cell.");
    SetWindow({originX, originZ}, {width, depth});
    priorWeight = cellPriorWeight;
    logOdds.assign(CellCount(), 0.0f);
    for (CellMask* mask : {&prior, &shown, &kept, &blocked, &covered, &wall}) mask->assign(CellCount(), false);
}

}  // namespace omvira
