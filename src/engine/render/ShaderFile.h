#pragma once

#include "engine/render/Shader.h"

namespace engine {

/// Reads a shader's directives and includes, leaving plain GLSL as its source. Throws a `FileError` for a bad file.
ShaderPtr ReadShaderFile(const std::string& path);

}  // namespace engine
