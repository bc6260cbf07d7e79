/*
 * Collects the faces and edge bars of boxes, building each bar from four quads around its centre
 * line.
 */
#include "omvira/model/obstacles/ObstacleMeshData.h"

#include <array>

namespace omvira {
namespace {

constexpr float MinBarLength = 1e-5f;  ///< metres
constexpr float MaxSlope = 0.9f;       ///< sine of the steepest bar whose sides can be found from the up axis

}  // namespace

void ObstacleMeshData::Clear() {
    fill.Clear();
    outline.Clear();
}

void ObstacleMeshData::AddBar(const Vector3& from, const Vector3& to, float width) {
    const float length = Distance(from, to);
    // Also keeps the division below from a length of zero, as a box without extent would give.
    if (length < MinBarLength) return;
    const Vector3 along = (to - from) / length;
    // The cross product with the up axis vanishes for an upright bar, so bars steeper than about
    // 64° use the right axis.
    const Vector3 side = Normalized(Cross(along, std::abs(along.y) > MaxSlope ? Axis::Right : Axis::Up));
    const Vector3 s = side * (width * 0.5f);
    const Vector3 t = Cross(along, side) * (width * 0.5f);

    const std::array rim{-s - t, s - t, s + t, t - s};
    for (size_t k = 0; k < rim.size(); ++k) {
        const Vector3& next = rim[(k + 1) % rim.size()];
        outline.AppendQuad(from + rim[k], from + next, to + next, to + rim[k]);
    }
}

}  // namespace omvira
