#pragma once

#include <GLES3/gl3.h>

namespace platform {

/// Owns one GL object. The context must stand for as long as this does.
class GlHandle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program, VertexStage, FragmentStage };

    explicit GlHandle(Kind objectKind);
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle();

    operator GLuint() const { return id; }

    [[nodiscard]] static int LiveCount();

private:
    Kind kind;
    GLuint id = 0;
};

}  // namespace platform
