/*
 * Puts a child object with a mesh renderer under a parent and turns that renderer on or off as its
 * content changes. A change of mesh, material or `shown` ends in `Refresh`, which works out the
 * enabled state anew. `forceOff` is kept apart from that state, so a refresh does not undo
 * `SetVisible`.
 */
#include "omvira/scanner/view/DrawnPart.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/utility/ObjectUtility.h"

namespace omvira {

DrawnPart::DrawnPart(SceneObject& parent, const std::string& name, MaterialPtr material, MeshPtr sharedMesh) {
    MeshPtr mesh = sharedMesh ? std::move(sharedMesh) : std::make_shared<Mesh>(parent.Name() + " " + name);
    renderer = &SceneObject::Create(name, &parent).AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    Refresh();
}

DrawnPart::~DrawnPart() {
    ObjectUtility::SafeDestroy(Object());
}

SceneObject* DrawnPart::Object() const {
    return renderer ? &renderer->Object() : nullptr;
}

// Writes into the mesh itself, so whoever shares it draws the new data too.
void DrawnPart::Apply(const MeshData& data) {
    if (renderer) renderer->mesh->SetData(data);
    Refresh();
}

void DrawnPart::Clear() {
    Apply({});
}

// The mesh must not be null, as `Refresh` reads it straight away.
void DrawnPart::SetMesh(MeshPtr value) {
    if (renderer) renderer->mesh = std::move(value);
    Refresh();
}

void DrawnPart::SetMaterial(MaterialPtr value) {
    if (renderer) renderer->material = std::move(value);
    Refresh();
}

void DrawnPart::SetShown(bool value) {
    shown = value;
    Refresh();
}

void DrawnPart::SetVisible(bool value) {
    if (renderer) renderer->forceOff = !value;
}

void DrawnPart::Refresh() {
    if (renderer) renderer->SetEnabled(shown && !renderer->mesh->IsEmpty() && renderer->material);
}

}  // namespace omvira
