#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "platform/Prelude.h"
#include "platform/gl/GlHandle.h"

namespace platform {

/// The macros with which a shader is compiled.
struct ShaderVariant {
    bool isInstanced = false;
    bool hasFog = false;
    std::size_t lamps = 0;
    bool hasBaseMap = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 in the generated comparison for a pointer.
    auto operator<=>(const ShaderVariant&) const = default;
};

/// One variant of a shader, compiled. A location is −1 where the program makes no use of the uniform.
class GlProgram {
public:
    /// Logs an error when the shader does not compile.
    GlProgram(const Shader& shader, const ShaderVariant& variant);

    [[nodiscard]] bool IsUsable() const { return isLinked; }
    [[nodiscard]] GLuint Handle() const { return handle; }

    GLint objectToWorld = -1;
    GLint cameraPicture = -1;
    std::vector<GLint> properties;  ///< in the order of the shader's defaults

    long lastPass = -1;  ///< whose shared uniforms it holds

private:
    GlHandle handle{GlHandle::Kind::Program};
    bool isLinked = false;
};

}  // namespace platform
