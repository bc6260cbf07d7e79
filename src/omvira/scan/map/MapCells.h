#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

/// The grid that every layer of the room map shares. A cell is a `Vector2Int` whose y counts along map z.
namespace omvira::MapCells {

inline constexpr float CellSize = 0.05f;    ///< metres
inline constexpr float CellArea = 0.0025f;  ///< m²

/// The offsets of a cell and its eight neighbours.
inline constexpr std::array<Vector2Int, 9> Neighbourhood{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

inline Vector2Int CellOf(float x, float z) {
    return {FloorToInt(x / CellSize), FloorToInt(z / CellSize)};
}

inline Vector2Int CellOf(const Vector3& mapPoint) {
    return CellOf(mapPoint.x, mapPoint.z);
}

/// The map-space (x, z) of a cell's centre.
inline Vector2 CenterOf(const Vector2Int& cell) {
    return (Vector2(cell) + 0.5f) * CellSize;
}

inline std::uint64_t KeyOf(const Vector2Int& cell) {
    return std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 | static_cast<std::uint32_t>(cell.y);
}

}  // namespace omvira::MapCells

namespace omvira {

/// A rectangle of map cells; both corners belong to it.
struct CellBounds {
    Vector2Int min;
    Vector2Int max;

    void Encapsulate(const CellBounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool operator==(const CellBounds&) const = default;
};

}  // namespace omvira
