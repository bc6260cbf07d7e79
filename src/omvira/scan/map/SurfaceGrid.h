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
        logOdds[IndexOf(x, z)] = cellLogOdds;
        prior[IndexOf(x, z)] = cellPrior;
    }

    [[nodiscard]] CellState StateAt(int index) const {
        return SurfaceEvidence::Classify(LogOddsAt(index), HasPriorAt(index), priorWeight);
    }
    [[nodiscard]] float LogOddsAt(int index) const { return logOdds[index]; }
    [[nodiscard]] bool IsConfirmed(int index) const { return SurfaceEvidence::IsConfirmed(LogOddsAt(index)); }
    [[nodiscard]] bool HasPriorAt(int index) const { return prior[index]; }
    [[nodiscard]] float ScoreAt(int index) const {
        return SurfaceEvidence::Score(LogOddsAt(index), HasPriorAt(index), priorWeight);
    }

    /// The memory of `SurfaceEvidence::Keeps`.
    [[nodiscard]] bool WasKept(int index) const { return kept[index]; }
    void SetKept(int index, bool value) { kept[index] = value; }

    [[nodiscard]] bool IsShown(int index) const { return shown[index]; }
    void SetShown(int index, bool value) { shown[index] = value; }

    /// The cell may not be shown: an obstacle, a wall or a higher level is in the way.
    [[nodiscard]] bool IsBlocked(int index) const { return blocked[index]; }
    void SetBlocked(int index, bool value) { blocked[index] = value; }

    /// A higher level lies above the cell.
    [[nodiscard]] bool IsCovered(int index) const { return covered[index]; }
    void SetCovered(int index, bool value) { covered[index] = value; }

    /// The cell lies on or behind a wall.
    [[nodiscard]] bool IsWall(int index) const { return wall[index]; }
    void SetWall(int index, bool value) { wall[index] = value; }

    /// Whole layers, for passes over every cell. Valid until the next `Reset`.
    [[nodiscard]] std::span<float> LogOdds() { return logOdds; }
    [[nodiscard]] std::span<const float> LogOdds() const { return logOdds; }
    [[nodiscard]] MaskSpan Prior() { return prior; }
    [[nodiscard]] MaskSpan Kept() { return kept; }
    [[nodiscard]] MaskView Kept() const { return kept; }
    [[nodiscard]] MaskSpan Shown() { return shown; }
    [[nodiscard]] MaskView Shown() const { return shown; }
    [[nodiscard]] MaskView Blocked() const { return blocked; }

    /// In map space.
    [[nodiscard]] Vector3 CellCenter(int x, int z, float height) const {
        return AtHeight(MapCells::CenterOf({x + OriginX(), z + OriginZ()}), height);
    }

private:
    std::vector<float> logOdds;
    CellMask prior;
    CellMask shown;
    CellMask kept;
    CellMask blocked;
    CellMask covered;
    CellMask wall;
    float priorWeight = SurfaceEvidence::PriorWeight;
};

}  // namespace omvira
