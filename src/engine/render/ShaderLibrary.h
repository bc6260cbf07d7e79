#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"

namespace engine {

/// The shaders that a scene can find by name. `assets/shaders/README.md` describes their files.
class ShaderLibrary {
public:
    /// Loads every `*.glsl` that lies directly in the folder. Throws a `FileError` for a bad one.
    explicit ShaderLibrary(const std::string& folder);

    /// None when there is no shader of that name.
    [[nodiscard]] ShaderPtr Find(std::string_view name) const;

    [[nodiscard]] const std::vector<ShaderPtr>& All() const { return shaders; }

private:
    std::vector<ShaderPtr> shaders;
};

}  // namespace engine
