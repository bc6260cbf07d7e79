/*
 * Draws many copies of one mesh without a scene object for each. Create settles the mesh, its
 * material and the matrix that fits it to one object, then measures the result, which callers use
 * to space the pile. Show replaces the instance matrices, and Submit passes them on in batches
 * together with this object's own transform.
 */
#include "omvira/modules/fill/ObjectPileRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/theme/ThemeMaterials.h"

namespace omvira {
namespace {

constexpr Vector3 CapsuleScale{0.07f, 0.09f, 0.07f};

}  // namespace

ObjectPileRenderer& ObjectPileRenderer::Create(SceneObject& parent, const Prefab* objectTemplate, const Color& color,
                                               const OmviraTheme* theme) {
    auto& pile = SceneObject::Create("Object Pile", &parent).AddComponent<ObjectPileRenderer>();
    if (objectTemplate) pile.TakeShapeOf(*objectTemplate);
    // Also covers a template in which no usable mesh and material were found. Measuring comes last
    // because it needs a mesh.
    if (!pile.mesh) pile.TakeCapsule(color, theme);
    if (pile.material) pile.material->SetRenderQueue(RenderQueue::Opaque);
    pile.MeasureAndCenter();
    return pile;
}

void ObjectPileRenderer::Show(std::span<const PiledObject> objects) {
    matrices.clear();
    for (const PiledObject& object : objects) {
        // Read from the right: the mesh is fitted to the object, then turned, then moved to its
        // place.
        matrices.push_back(ComposeMatrix(object.position, YawRotation(object.yaw), Vector3(1.0f)) * meshMatrix);
    }
}

void ObjectPileRenderer::Submit(DrawList& list) {
    const std::span<const Matrix4x4> all = matrices;
    for (std::size_t first = 0; first < all.size(); first += BatchSize) {
        // The last batch takes the remainder: 1500 objects go out as 1023 and 477.
        const auto batch = all.subspan(first, std::min(BatchSize, all.size() - first));
        list.items.push_back({.mesh = mesh.get(),
                              .material = material.get(),
                              .localToWorld = Object().LocalToWorld(),
                              .instances = {batch.begin(), batch.end()}});
    }
}

/// The template keeps its scale, which for a primitive is its size.
void ObjectPileRenderer::TakeShapeOf(const Prefab& objectTemplate) {
    SceneObject& sample = objectTemplate.InstantiateInactive(nullptr);
    // With the pose reset, the renderer's world matrix below is its place within the template.
    sample.SetLocalPose({});
    const auto* renderer = sample.GetComponentInChildren<MeshRenderer>();
    if (renderer && renderer->mesh && renderer->material) {
        mesh = renderer->mesh;
        // A copy, because Create changes the render queue and the template's material must keep
        // its own.
        material = renderer->material->Copy(renderer->material->Name());
        meshMatrix = renderer->Object().LocalToWorld();
    }
    sample.Destroy();
}

void ObjectPileRenderer::TakeCapsule(const Color& color, const OmviraTheme* theme) {
    mesh = PrimitiveMesh(Primitive::Capsule);
    material = ThemeMaterials::Plain(theme, color.WithAlpha(1.0f));
    meshMatrix = ComposeMatrix({}, {}, CapsuleScale);
}

void ObjectPileRenderer::MeasureAndCenter() {
    const Bounds bounds = mesh->LocalBounds().Transformed(meshMatrix);
    // A flat mesh still gets a height of 0.02 m. With a height of 0, the pile's layout would stay
    // empty.
    size = glm::max(bounds.Size(), MinSize);
    // A mesh that reaches from 0 to 0.3 m moves down by 0.15, since a piled object's position is
    // given for its middle.
    meshMatrix = ComposeMatrix(Axis::Up * -bounds.Center().y, {}, Vector3(1.0f)) * meshMatrix;
}

}  // namespace omvira
