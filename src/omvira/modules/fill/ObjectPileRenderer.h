#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "omvira/modules/fill/ObjectPile.h"

namespace omvira {

struct OmviraTheme;

/// Draws the piled objects as instances of one mesh. They are no scene objects.
class ObjectPileRenderer final : public Drawable {
public:
    static constexpr std::size_t BatchSize = 1023;  ///< instances a draw
    static constexpr float MinSize = 0.02f;         ///< metres

    /// The objects look like the template's first mesh, or without one like a capsule of that colour.
    static ObjectPileRenderer& Create(SceneObject& parent, const Prefab* objectTemplate, const Color& color,
                                      const OmviraTheme* theme);

    /// Of one object, in metres.
    [[nodiscard]] float Height() const { return size.y; }
    [[nodiscard]] float Footprint() const { return std::max(size.x, size.z); }

    [[nodiscard]] int Count() const { return static_cast<int>(matrices.size()); }

    void Show(std::span<const PiledObject> objects);
    void Submit(DrawList& list) override;

private:
    void TakeShapeOf(const Prefab& objectTemplate);
    void TakeCapsule(const Color& color, const OmviraTheme* theme);
    void MeasureAndCenter();

    std::vector<Matrix4x4> matrices;
    MeshPtr mesh;
    MaterialPtr material;
    Matrix4x4 meshMatrix;  ///< places the mesh within one object
    Vector3 size;
};

}  // namespace omvira
