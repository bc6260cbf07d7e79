/*
 * Keeps a mesh in GL buffers and draws it, once or instanced. The constructor records the vertex
 * layout in a vertex array, and `Draw` binds that array, uploads the data if the version differs,
 * and draws. The binding has to come first, since the array also records the index buffer that
 * `Upload` binds.
 */
#include "platform/gl/GlMesh.h"

namespace platform {
namespace {

/// The locations of the attributes in `Common.glsl`. A matrix takes four.
enum Attribute : GLuint { Position, Normal, Uv, Tint, InstanceMatrix };

// One interleaved vertex. `PointAt` reads its members as floats by offset, so they must be made of
// tightly packed floats.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

// Ties the attribute to whichever buffer is bound to `GL_ARRAY_BUFFER` at this moment, so bind
// that buffer first.
void PointAt(GLuint attribute, GLint floats, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> values) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_DYNAMIC_DRAW);
}

template <class T>
T At(const std::vector<T>& values, std::size_t index, const T& fallback) {
    // Normals, UVs and colors may be shorter than the positions or empty; the fallback fills the
    // gap.
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

GlMesh::GlMesh() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    PointAt(Position, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAt(Normal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    PointAt(Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    PointAt(Tint, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void GlMesh::Draw(const Mesh& mesh, std::span<const Matrix4x4> instances) {
    glBindVertexArray(layout);
    if (version != mesh.Version()) Upload(mesh.Data());
    version = mesh.Version();

    if (instances.empty()) {
        glDrawElements(GL_TRIANGLES, indexCount, indexType, nullptr);
    } else {
        DrawInstances(instances);
    }
}

void GlMesh::Upload(const MeshData& data) {
    std::vector<Vertex> vertices(data.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {data.vertices[i], At(data.normals, i, Axis::Up), At(data.uvs, i, Vector2()),
                       At(data.colors, i, Colors::White)};
    }
    Fill<Vertex>(GL_ARRAY_BUFFER, vertexBuffer, vertices);

    indexCount = static_cast<GLsizei>(data.triangles.size());
    // Small meshes take 16-bit indices, half the size. These reach 65535, so the vertex count
    // decides, not the number of indices.
    if (vertices.size() > Mesh::MaxShortIndexVertices) {
        indexType = GL_UNSIGNED_INT;
        Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, data.triangles);
    } else {
        indexType = GL_UNSIGNED_SHORT;
        const std::vector<std::uint16_t> shortIndices(data.triangles.begin(), data.triangles.end());
        Fill<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, shortIndices);
    }
}

void GlMesh::DrawInstances(std::span<const Matrix4x4> instances) const {
    // Lives for this draw only. GL keeps the storage until the draws that use it are done.
    const GlHandle matrices(GlHandle::Kind::Buffer);
    Fill(GL_ARRAY_BUFFER, matrices, instances);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute is set column by column: with 16-byte columns, column 2 starts at
        // byte 32.
        PointAt(InstanceMatrix + column, 4, sizeof(Matrix4x4), column * sizeof(Vector4));
        // Moves on one matrix per instance instead of per vertex.
        glVertexAttribDivisor(InstanceMatrix + column, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, indexType, nullptr, static_cast<GLsizei>(instances.size()));
    // The buffer is about to go, and a later draw without instances must not read from it.
    for (GLuint column = 0; column < 4; ++column) glDisableVertexAttribArray(InstanceMatrix + column);
}

}  // namespace platform
