#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "platform/Prelude.h"
#include "platform/gl/GlHandle.h"

namespace platform {

/// A mesh on the GPU.
class GlMesh {
public:
    GlMesh();

    /// Uploads the mesh first when it has changed. Without instances it is drawn once.
    void Draw(const Mesh& mesh, std::span<const Matrix4x4> instances);

private:
    void Upload(const MeshData& data);
    void DrawInstances(std::span<const Matrix4x4> instances) const;

    GlHandle layout{GlHandle::Kind::VertexArray};
    GlHandle vertexBuffer{GlHandle::Kind::Buffer};
    GlHandle indexBuffer{GlHandle::Kind::Buffer};
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    long version = -1;
};

}  // namespace platform
