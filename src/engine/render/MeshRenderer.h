/*
 * Pairs one mesh with the material of its base class, for drawing where the object stands.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    MeshRenderer(MeshPtr drawnMesh, MaterialPtr drawnMaterial);

    void Submit(DrawList& list) override;
    [[nodiscard]] Bounds WorldBounds() const override;

    MeshPtr mesh;
};

}  // namespace engine
