#pragma once

#include "engine/render/Texture.h"
#include "platform/Prelude.h"
#include "platform/gl/GlHandle.h"

namespace platform {

/// A texture on the GPU.
class GlTexture {
public:
    /// To the active unit. Uploads the pixels first when they have changed.
    void Bind(const Texture& texture, int maxAnisotropy);

private:
    GlHandle handle{GlHandle::Kind::Texture};
    long version = -1;
};

/// The most that the current context can do at speed; 1 for none.
int AffordableAnisotropy();

/// For the texture that is bound.
void SetSampling(const TextureSettings& settings);

}  // namespace platform
