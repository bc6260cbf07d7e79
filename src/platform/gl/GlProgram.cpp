/*
 * Compiles one variant of a shader and looks up where its uniforms are. Both stages come from the
 * same source, and macros put in front tell them and the variants apart. If linking fails, the
 * error is logged and the locations stay unset, so check `IsUsable` before using them.
 */
#include "platform/gl/GlProgram.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace platform {
namespace {

std::string Preamble(const ShaderVariant& variant) {
    // The version has to be the very first line. ES fragment shaders have no default precision for
    // floats, and samplers default to low.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    if (variant.isInstanced) text += "#define INSTANCED\n";
    if (variant.hasFog) text += "#define FOG\n";
    // Four lamps give `#define LAMPS 4`; with none, the macro stays undefined.
    if (variant.lamps > 0) text += "#define LAMPS " + std::to_string(variant.lamps) + "\n";
    if (variant.hasBaseMap) text += "#define BASE_MAP\n";
    return text;
}

// The compile status is not asked for, because a stage that fails to compile makes the link fail
// too.
void AttachStage(GLuint program, GLuint stage, const std::string& source) {
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
}

std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
    // Longer logs are cut to 2047 characters plus the terminating zero.
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, const ShaderVariant& variant) {
    const GlHandle vertex(GlHandle::Kind::VertexStage);
    const GlHandle fragment(GlHandle::Kind::FragmentStage);
    AttachStage(handle, vertex, Preamble(variant) + "#define VERTEX\n" + shader.source);
    AttachStage(handle, fragment, Preamble(variant) + shader.source);
    glLinkProgram(handle);

    GLint status = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &status);
    isLinked = status == GL_TRUE;
    if (!isLinked) {
        Log::Error("Shader '" + shader.name + "' does not compile:\n" +
                   Trimmed(InfoLog(vertex, glGetShaderInfoLog) + InfoLog(fragment, glGetShaderInfoLog) +
                           InfoLog(handle, glGetProgramInfoLog)));
        return;
    }

    objectToWorld = glGetUniformLocation(handle, "_ObjectToWorld");
    cameraPicture = glGetUniformLocation(handle, "_CameraPicture");
    for (const auto& property : shader.defaults.Entries()) {
        // Unused properties are stored as −1 as well, so that index i fits the shader's i-th
        // default.
        properties.push_back(glGetUniformLocation(handle, property.name.c_str()));
    }
}

}  // namespace platform
