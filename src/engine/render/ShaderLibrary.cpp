/*
 * Loads a folder of shader files once, at construction, and then finds them by name in a linear
 * search. One bad file or repeated name makes the whole construction fail.
 */
#include "engine/render/ShaderLibrary.h"

#include <filesystem>

#include "engine/core/FileError.h"
#include "engine/render/ShaderFile.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::vector<std::string> ShaderFilesIn(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> paths;
    // If the folder cannot be opened, the iterator equals the end and the loop is skipped, leaving
    // the reason in `error`.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".glsl") paths.push_back(entry.path().string());
    }
    if (error) throw FileError(folder, "", "expected a folder of shaders (" + error.message() + ")");
    // Directories list their entries in no set order; sorting makes the load order, and which of
    // two equal names is refused, the same everywhere.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

ShaderLibrary::ShaderLibrary(const std::string& folder) {
    for (const std::string& path : ShaderFilesIn(folder)) {
        ShaderPtr shader = ReadShaderFile(path);
        if (Find(shader->name)) throw FileError(path, "#shader", "expected a name that no other shader has");
        shaders.push_back(std::move(shader));
    }
}

ShaderPtr ShaderLibrary::Find(std::string_view name) const {
    for (const ShaderPtr& shader : shaders) {
        if (shader->name == name) return shader;
    }
    return nullptr;
}

// Needs a current scene, but that scene may have no library.
ShaderPtr Shader::Find(std::string_view shaderName) {
    const ShaderLibrary* library = Scene::Current().Ports().shaders;
    return library ? library->Find(shaderName) : nullptr;
}

}  // namespace engine
