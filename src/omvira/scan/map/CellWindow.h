#pragma once

#include <optional>

#include "omvira/scan/map/MapCells.h"

namespace omvira {

/// The addressing of a dense rectangle of map cells. Its own (x, z) count from its origin, and a cell's index is
/// x + z · width.
class CellWindow {
public:
    [[nodiscard]] int OriginX() const { return origin.x; }
    [[nodiscard]] int OriginZ() const { return origin.y; }
    [[nodiscard]] int Width() const { return size.x; }
    [[nodiscard]] int Depth() const { return size.y; }
    [[nodiscard]] int CellCount() const { return size.x * size.y; }

    [[nodiscard]] bool Contains(int x, int z) const { return x >= 0 && x < size.x && z >= 0 && z < size.y; }

    /// Makes no range test.
    [[nodiscard]] int IndexOf(int x, int z) const { return x + z * size.x; }

    /// The index of a cell that is given in map cells; none outside the window.
    [[nodiscard]] std::optional<int> TryIndexOf(const Vector2Int& mapCell) const {
        const Vector2Int local = mapCell - origin;
        return Contains(local.x, local.y) ? std::optional(IndexOf(local.x, local.y)) : std::nullopt;
    }

protected:
    void SetWindow(const Vector2Int& firstCell, const Vector2Int& cellCounts) {
        origin = firstCell;
        size = cellCounts;
    }

private:
    Vector2Int origin;
    Vector2Int size;
};

}  // namespace omvira
