/*
 * Bends a mesh by its joints and hands the result to the draw list. Both `Submit` and
 * `WorldBounds` call `Bend` first, so each works with the joints' present transforms. The bound
 * mesh is only read; the result goes into `posed`, whose pointer the list receives.
 */
#include "engine/animation/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr boundMesh,
                                         std::shared_ptr<const std::vector<SkinWeights>> vertexWeights,
                                         std::vector<Joint> skinJoints)
    : bound(std::move(boundMesh)),
      weights(std::move(vertexWeights)),
      joints(std::move(skinJoints)),
      posed(std::make_shared<Mesh>(bound->Name())) {}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (forceOff || !material) return;
    Bend();
    list.items.push_back({posed.get(), material.get(), &overrides, Object().LocalToWorld()});
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bend();
    return posed->LocalBounds().Transformed(Object().LocalToWorld());
}

void SkinnedMeshRenderer::Bend() const {
    const Matrix4x4 worldToLocal = Object().WorldToLocal();
    std::vector<Matrix4x4> moves;
    for (const Joint& joint : joints) {
        // Read from right to left: from the bound mesh into the joint's space, out to the world
        // where the joint is now, and back into this object's space, since `LocalToWorld` is
        // applied again when drawing.
        moves.push_back(joint.object ? worldToLocal * joint.object->LocalToWorld() * joint.meshToJoint : Matrix4x4());
    }

    // Each bend starts from the bound mesh, so that bends do not add up.
    MeshData data = bound->Data();
    for (std::size_t i = 0; i < data.vertices.size(); ++i) {
        const SkinWeights& skin = (*weights)[i];
        Matrix4x4 move(0.0f);
        for (int k = 0; k < 4; ++k) {
            // A weighted sum of the joints' moves: half of a joint that stays and half of one that
            // rises by 2 lifts the vertex by 1. An index with weight 0 is not looked up.
            if (skin.weights[k] > 0.0f) move += moves[skin.joints[k]] * skin.weights[k];
        }
        data.vertices[i] = MultiplyPoint(move, data.vertices[i]);
        // Blended matrices change a normal's length, so it is restored.
        data.normals[i] = Normalized(MultiplyVector(move, data.normals[i]));
    }
    posed->SetData(data);
}

}  // namespace engine
