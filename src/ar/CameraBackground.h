#pragma once

#include "ar/CpuImage.h"
#include "ar/Prelude.h"
#include "engine/render/Drawable.h"

namespace ar {

/// Draws the camera picture behind everything, and the environment's depth while the `Occlusion` beside it occludes.
class CameraBackground final : public Drawable {
public:
    void Submit(DrawList& list) override;

private:
    void ShowDepth(const CpuImage& depth);

    MaterialPtr depthMaterial;
    TexturePtr depthTexture;
};

}  // namespace ar
