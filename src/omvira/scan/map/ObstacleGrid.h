#pragma once

#include <vector>

#include "omvira/scan/map/CellWindow.h"

namespace omvira {

/// A reusable dense copy of what stands on the floor: blocked obstacle cells and the shown cells of raised levels.
/// A cell's top, confidence and level mean something only while it is blocked.
class ObstacleGrid : public CellWindow {
public:
    static constexpr int NoLevel = -1;

    /// Starts a new, empty window of at least one cell.
    void Reset(int originX, int originZ, int width, int depth);

    /// Blocks a cell. A mark without a level never overwrites a level's, and the confidence only rises.
    void Set(int index, float top, float cellConfidence, int levelId);
    void Free(int index) { cells[index].blocked = false; }

    [[nodiscard]] bool IsBlocked(int index) const { return cells[index].blocked; }
    [[nodiscard]] bool IsBlockedAt(int x, int z) const { return Contains(x, z) && IsBlocked(IndexOf(x, z)); }

    /// A map height; not-a-number when it is not known.
    [[nodiscard]] float TopAt(int index) const { return cells[index].top; }
    [[nodiscard]] float ConfidenceAt(int index) const { return cells[index].confidence; }
    [[nodiscard]] int LevelAt(int index) const { return cells[index].level; }

    /// The map-space (x, z) of a cell's lower corner.
    [[nodiscard]] Vector2 CornerOf(int x, int z) const {
        return Vector2(x + OriginX(), z + OriginZ()) * MapCells::CellSize;
    }

private:
    struct Cell {
        bool blocked = false;
        float top = 0.0f;
        float confidence = 0.0f;
        int level = NoLevel;
    };

    std::vector<Cell> cells;
};

}  // namespace omvira
