#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderState.h"

namespace engine {

/// A program for the backend, with the properties that a material of it has.
struct Shader final : Referable {
    static constexpr std::string_view Lit = "Lit";
    static constexpr std::string_view Unlit = "Unlit";

    /// In the current scene's library; none when it has no shader of that name.
    static ShaderPtr Find(std::string_view shaderName);

    std::string name;
    std::string source;
    PropertyBlock defaults;
    int renderQueue = RenderQueue::Opaque;
    bool isFullScreen = false;  ///< it covers the view wherever its object is, so its draws are never culled
};

}  // namespace engine
