/*
 * Measures a mesh's area in plan, and empties a level's meshes together with their outline length.
 */
#include "omvira/model/surfaces/SurfaceMeshData.h"

#include "omvira/geometry/PolygonMath.h"

namespace omvira {

float SurfaceMeshData::AreaOf(const MeshData& mesh) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto corner = [&](size_t k) { return XZ(mesh.vertices[mesh.triangles[i + k]]); };
        // The sign depends on the winding, so it is dropped; overlapping triangles count twice.
        area += std::abs(PolygonMath::Side(corner(0), corner(1), corner(2))) * 0.5f;
    }
    return area;
}

void SurfaceMeshData::Clear() {
    fill.Clear();
    outline.Clear();
    occluder.Clear();
    steady.Clear();
    outlineLength = 0.0f;
}

}  // namespace omvira
