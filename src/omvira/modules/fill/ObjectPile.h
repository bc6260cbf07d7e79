#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

class FillArea;

struct PiledObject {
    Vector3 position;  ///< of its middle, in the module's space
    float yaw = 0.0f;  ///< degrees

    bool operator==(const PiledObject&) const = default;
};

/// Lays objects out layer by layer. A higher level only adds to the pile of a lower one.
namespace ObjectPile {

inline constexpr std::size_t MaxCount = 1500;

/// Says of an (x, z) point that nothing may lie there. May be empty.
using BlockedTest = std::function<bool(const Vector2&)>;

/// The free points of a grid over the area, shuffled. None without a spacing; a vast area gets a wider one.
std::vector<Vector2> Cells(const FillArea& area, float spacing, const BlockedTest& blocked, int seed);

/// Refills `output` with the objects that reach up to `level`, `MaxCount` at most. Lengths are metres.
void Layout(const FillArea& area, float spacing, float layerHeight, float level, const BlockedTest& blocked, int seed,
            std::vector<PiledObject>& output);

}  // namespace ObjectPile
}  // namespace omvira
