/*
 * Mirrors the running provider's planes into scene objects once a frame. `CreatePlane` makes the
 * objects from the template, `Plane::Apply` takes over changed data, and the links between planes
 * are resolved last, before `PlanesChanged` is raised. Without a running provider the planes stay
 * as they are.
 */
#include "ar/PlaneManager.h"

#include "ar/Mirror.h"
#include "ar/Origin.h"
#include "ar/Session.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace ar {
namespace {

constexpr float OutlineWidth = 0.014f;  ///< metres

}  // namespace

PlaneTemplate PlaneTemplate::Default() {
    return {Material::Create(Shader::Find("AR Plane Fill")), Material::Create(Shader::Find("AR Plane Outline"))};
}

Plane* PlaneManager::Find(TrackableId id) const {
    const auto found = std::find_if(planes.begin(), planes.end(), [&](Plane* plane) { return plane->Id() == id; });
    return found == planes.end() ? nullptr : *found;
}

void PlaneManager::BeginFrame() {
    const Provider* provider = Session::Running();
    if (!provider) return;

    const Changes<Plane> changes = Mirror(
        planes, provider->Planes(), [&]() -> Plane& { return CreatePlane(); },
        [](Plane& plane, const PlaneData& data) {
            // A newly created plane still has revision 0, so the id is compared as well: its first
            // data could carry that revision too and would be skipped.
            if (plane.Id() == data.id && plane.data.revision == data.revision) return false;
            plane.Apply(data);
            return true;
        });
    if (changes.IsEmpty()) return;

    // Resolved after the mirroring, since the plane that takes over may have been created later in
    // the same pass.
    for (Plane* plane : planes) plane->subsumedBy = Find(plane->data.subsumedBy);
    PlanesChanged.Raise(changes);
}

Plane& PlaneManager::CreatePlane() {
    SceneObject& object = SceneObject::Create("AR Plane", &SessionSpace(Object()));
    if (planeTemplate.fill) object.AddComponent<MeshRenderer>(std::make_shared<Mesh>("AR Plane"), planeTemplate.fill);
    if (planeTemplate.edge) {
        auto& outline = object.AddComponent<LineRenderer>();
        outline.material = planeTemplate.edge;
        outline.loop = true;
        outline.width = OutlineWidth;
    }
    return object.AddComponent<Plane>();
}

}  // namespace ar
