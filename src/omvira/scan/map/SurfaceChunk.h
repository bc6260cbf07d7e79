#pragma once

#include <array>

#include "omvira/scan/map/MapCells.h"

namespace omvira {

/// A square block of one level's cells, in rows along x. The map's other sparse layers are cut up the same way.
struct SurfaceChunk {
    static constexpr int Shift = 5;
    static constexpr int Size = 1 << Shift;
    static constexpr int CellCount = Size * Size;

    static Vector2Int ChunkOf(const Vector2Int& cell) { return {cell.x >> Shift, cell.y >> Shift}; }
    static int LocalIndex(const Vector2Int& cell) { return (cell.x & (Size - 1)) + Size * (cell.y & (Size - 1)); }

    /// The reverse of the two above.
    static Vector2Int CellAt(const Vector2Int& chunk, int index) {
        return {chunk.x * Size + index % Size, chunk.y * Size + index / Size};
    }

    std::array<float, CellCount> logOdds{};
    std::array<std::uint8_t, CellCount> prior{};      ///< under an AR plane
    std::array<std::uint8_t, CellCount> priorNext{};  ///< the same, in the batch of planes being read
    std::array<std::uint8_t, CellCount> shown{};      ///< at the last drawing
    std::array<std::uint8_t, CellCount> kept{};       ///< passed `SurfaceEvidence::Keeps` at the last drawing
};

}  // namespace omvira
