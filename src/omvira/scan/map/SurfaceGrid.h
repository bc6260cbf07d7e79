#pragma once

#include <vector>

#include "omvira/geometry/CellMask.h"
#include "omvira/scan/map/CellWindow.h"
#include "omvira/scan/map/SurfaceEvidence.h"

namespace omvira {

/// A reusable dense copy of one level's cells, for filtering and meshing. Indices are not range-tested.
class SurfaceGrid : public CellWindow {
public:
    /// Starts a new, empty window. Throws `std::out_of_range` for a size of no cells.
    void Reset(int originX, int originZ, int width, int depth, float cellPriorWeight);

    [[nodiscard]] float PriorWeight() const { return priorWeight; }

    void SetCell(int x, int z, float cellLogOdds, bool cellPrior) {
        Cell& cell = cells[IndexOf(x, z)];
        cell.logOdds = cellLogOdds;
        cell.prior = cellPrior;
        cell.state = SurfaceEvidence::Classify(cellLogOdds, cellPrior, priorWeight);
    }

    [[nodiscard]] CellState StateAt(int index) const { return cells[index].state; }
    [[nodiscard]] float LogOddsAt(int index) const { return cells[index].logOdds; }
    [[nodiscard]] bool IsConfirmed(int index) const { return SurfaceEvidence::IsConfirmed(LogOddsAt(index)); }
    [[nodiscard]] bool HasPriorAt(int index) const { return cells[index].prior; }
    [[nodiscard]] float ScoreAt(int index) const {
        return SurfaceEvidence::Score(LogOddsAt(index), HasPriorAt(index), priorWeight);
    }

    /// The memory of `SurfaceEvidence::Keeps`.
    [[nodiscard]] bool WasKept(int index) const { return cells[index].kept; }
    void SetKept(int index, bool value) { cells[index].kept = value; }

    [[nodiscard]] bool IsShown(int index) const { return shown[index]; }
    void SetShown(int index, bool value) { shown[index] = value; }
    [[nodiscard]] MaskSpan Shown() { return shown; }

    /// The cell may not be shown: an obstacle, a wall or a higher level is in the way.
    [[nodiscard]] bool IsBlocked(int index) const { return cells[index].blocked; }
    void SetBlocked(int index, bool value) { cells[index].blocked = value; }

    /// A higher level lies above the cell.
    [[nodiscard]] bool IsCovered(int index) const { return cells[index].covered; }
    void SetCovered(int index, bool value) { cells[index].covered = value; }

    /// The cell lies on or behind a wall.
    [[nodiscard]] bool IsWall(int index) const { return cells[index].wall; }
    void SetWall(int index, bool value) { cells[index].wall = value; }

    /// In map space.
    [[nodiscard]] Vector3 CellCenter(int x, int z, float height) const {
        return AtHeight(MapCells::CenterOf({x + OriginX(), z + OriginZ()}), height);
    }

private:
    struct Cell {
        float logOdds = 0.0f;
        CellState state = CellState::Unknown;
        bool prior = false;
        bool kept = false;
        bool blocked = false;
        bool covered = false;
        bool wall = false;
    };

    std::vector<Cell> cells;
    CellMask shown;
    float priorWeight = SurfaceEvidence::PriorWeight;
};

}  // namespace omvira
