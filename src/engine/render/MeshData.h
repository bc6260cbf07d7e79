#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

/// Triangles, clockwise from their front. Each other list is empty or has one entry a vertex.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;  ///< three indices each
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;

    /// Keeps the lists' capacity.
    void Clear();

    /// Appends the four corners and the triangles (a, b, c) and (a, c, d): its front is where they run clockwise.
    void AppendQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);

    /// Each vertex gets the mean normal of its triangles.
    void RecalculateNormals();
};

}  // namespace engine
