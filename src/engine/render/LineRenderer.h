#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through points in its object's space, turned towards the camera.
class LineRenderer final : public Renderer {
public:
    void Submit(DrawList& list) override;
    [[nodiscard]] Bounds WorldBounds() const override;
    [[nodiscard]] bool IsSolid() const override { return false; }

    std::vector<Vector3> points;
    bool loop = false;
    float width = 0.01f;          ///< metres in the world, whatever the object's scale
    Color color = Colors::White;  ///< the ribbon's vertex colour

private:
    MeshPtr ribbon;
};

}  // namespace engine
