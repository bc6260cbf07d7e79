/*
 * Submits a mesh at its object's place, passing plain pointers to what the component holds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr drawnMesh, MaterialPtr drawnMaterial) : mesh(std::move(drawnMesh)) {
    // The base class declares `material`, so the initializer list cannot set it.
    material = std::move(drawnMaterial);
}

void MeshRenderer::Submit(DrawList& list) {
    if (forceOff || !mesh || !material) return;
    list.items.push_back({mesh.get(), material.get(), &overrides, Object().LocalToWorld()});
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh, a default box is transformed instead.
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

}  // namespace engine
