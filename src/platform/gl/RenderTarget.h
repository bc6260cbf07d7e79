#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "platform/Prelude.h"
#include "platform/gl/GlHandle.h"

namespace platform {

/// A framebuffer of sRGB values in eight bits a channel.
class RenderTarget {
public:
    enum class Kind {
        Scene,    ///< multisampled, with depth and stencil
        Picture,  ///< colour alone, in a texture
    };

    RenderTarget(const Vector2Int& targetSize, Kind kind);

    [[nodiscard]] Vector2Int Size() const { return size; }
    [[nodiscard]] GLuint Framebuffer() const { return framebuffer; }
    [[nodiscard]] GLuint ColorTexture() const { return color; }

    /// For drawing and reading.
    void Bind() const;

    /// Copies the colour, resolving its samples. Leaves this one bound.
    void CopyTo(GLuint otherFramebuffer) const;

private:
    void AttachTexture() const;
    void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format) const;

    Vector2Int size;
    GlHandle framebuffer{GlHandle::Kind::Framebuffer};
    GlHandle color;
    std::optional<GlHandle> depthAndStencil;
};

}  // namespace platform
