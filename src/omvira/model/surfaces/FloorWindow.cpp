/*
 * Makes a flat grid of quads around a centre that moves in steps of whole metres, so that small
 * camera movements mostly give the same centre.
 */
#include "omvira/model/surfaces/FloorWindow.h"

namespace omvira {

Vector2 FloorWindowCenter(const Vector3& position) {
    return Vector2(Round(position.x / FloorWindowSnap), Round(position.z / FloorWindowSnap)) * FloorWindowSnap;
}

void BuildFloorWindow(const Vector2& center, MeshData& mesh) {
    constexpr int Quads = ToInt(FloorWindowSize / FloorWindowQuad);
    // 12 m in quads of 0.5 m gives 24 a side and 25 vertices a row, so vertex (x, z) has index x +
    // z * 25.
    constexpr int Row = Quads + 1;
    const Vector2 corner = center - FloorWindowSize * 0.5f;
    mesh.Clear();
    for (int z = 0; z <= Quads; ++z) {
        for (int x = 0; x <= Quads; ++x) {
            mesh.vertices.push_back(AtHeight(corner + Vector2(x, z) * FloorWindowQuad, 0.0f));
        }
    }
    for (int z = 0; z < Quads; ++z) {
        for (int x = 0; x < Quads; ++x) {
            const uint32_t v = x + z * Row;
            mesh.triangles.insert(mesh.triangles.end(), {v, v + Row, v + 1, v + 1, v + Row, v + Row + 1});
        }
    }
}

}  // namespace omvira
