/*
 * Stores a mesh's triangles and derives its box and version from them.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(std::string meshName, const MeshData& meshData) : name(std::move(meshName)) {
    SetData(meshData);
}

void Mesh::SetData(const MeshData& meshData) {
    data = meshData;
    // Starting from a vertex keeps the origin out of a box that does not reach it.
    bounds = IsEmpty() ? Bounds() : Bounds{data.vertices[0], data.vertices[0]};
    for (const Vector3& vertex : data.vertices) bounds.Encapsulate(vertex);
    ++version;
}

}  // namespace engine
