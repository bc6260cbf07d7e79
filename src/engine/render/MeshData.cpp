/*
 * Builds up triangle lists and derives smooth normals from them.
 */
#include "engine/render/MeshData.h"

namespace engine {

void MeshData::Clear() {
    vertices.clear();
    triangles.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
}

void MeshData::AppendQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    // Taken before the corners go in, so that the indices count from the first of them.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::RecalculateNormals() {
    normals.assign(vertices.size(), {});
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3& a = vertices[triangles[i]];
        // The cross product is as long as twice the triangle's area, so larger triangles pull a
        // shared normal further towards their own.
        const Vector3 weighted = Cross(vertices[triangles[i + 1]] - a, vertices[triangles[i + 2]] - a);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += weighted;
    }
    for (Vector3& normal : normals) {
        const float length = Length(normal);
        // A vertex without triangles, or whose triangles cancel out, points up.
        normal = length > 0.0f ? normal / length : Axis::Up;
    }
}

}  // namespace engine
