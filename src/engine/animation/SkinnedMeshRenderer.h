#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/Renderer.h"

namespace engine {

/// The joints that carry one vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint16_t, 4> joints{};
    Vector4 weights;
};

/// Draws a mesh that its joints bend. The bending is done on the processor, so every shader can draw it.
class SkinnedMeshRenderer final : public Renderer {
public:
    struct Joint {
        Ref<SceneObject> object;
        Matrix4x4 meshToJoint;  ///< in the pose in which the mesh was bound
    };

    /// The mesh has normals, and there are weights for each of its vertices, which count `skinJoints`.
    SkinnedMeshRenderer(MeshPtr boundMesh, std::shared_ptr<const std::vector<SkinWeights>> vertexWeights,
                        std::vector<Joint> skinJoints);

    void Submit(DrawList& list) override;
    [[nodiscard]] Bounds WorldBounds() const override;

private:
    /// Brings `posed` up to date, in this object's space.
    void Bend() const;

    MeshPtr bound;
    std::shared_ptr<const std::vector<SkinWeights>> weights;
    std::vector<Joint> joints;
    MeshPtr posed;
};

}  // namespace engine
