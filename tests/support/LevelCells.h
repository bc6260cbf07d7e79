#pragma once

#include "omvira/scan/map/SurfaceGrid.h"
#include "omvira/scan/map/SurfaceLevel.h"

namespace omvira {

/// Confirms a strip of that many m², one metre wide along x and growing along z from the origin.
inline void ConfirmArea(SurfaceLevel& level, float area) {
    for (int i = 0; i < RoundToInt(area / SurfaceLevel::CellArea); ++i) level.ApplyVote({i % 20, i / 20}, true, 1.0f);
}

/// The same strip as prior cells.
inline void CoverWithPlane(SurfaceLevel& level, float area) {
    for (int row = 0; row < RoundToInt(area * 20.0f); ++row) level.SetPriorRun(row, 0, 19);
}

/// Draws the level without any filtering.
inline void ShowOccupied(SurfaceLevel& level) {
    SurfaceGrid grid;
    level.CopyTo(grid);
    for (int i = 0; i < grid.CellCount(); ++i) grid.SetShown(i, grid.StateAt(i) == CellState::Occupied);
    level.StoreShown(grid);
}

}  // namespace omvira
