#include "app/tour/ObjectAim.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "omvira/core/utility/ObjectUtility.h"

namespace app {
namespace {

bool EndsWithPath(const SceneObject& object, std::string_view path) {
    if (path == object.Name()) return true;
    if (!object.Parent() || !path.ends_with("/" + object.Name())) return false;
    return EndsWithPath(*object.Parent(), path.substr(0, path.size() - object.Name().size() - 1));
}

/// The middle of a ring or a table is thin air; the collider that lies nearest to it then stands in.
Vector3 AimPoint(const SceneObject& object, const Vector3& eye) {
    const Vector3 middle = omvira::ObjectUtility::GetRendererBounds(object).Center();
    std::optional<Vector3> nearest;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        if (collider->TryHit({eye, Normalized(middle - eye)})) return middle;

        const Vector3 center = collider->Object().TransformPoint(collider->center);
        if (!nearest || Distance(center, middle) < Distance(*nearest, middle)) nearest = center;
    }
    return nearest.value_or(middle);
}

}  // namespace

SceneObject* FindObject(std::string_view path) {
    const auto& objects = Scene::Current().Objects();
    const auto newest = std::find_if(objects.rbegin(), objects.rend(), [&](const auto& object) {
        return object->ActiveInHierarchy() && EndsWithPath(*object, path);
    });
    return newest == objects.rend() ? nullptr : newest->get();
}

Vector2 ScreenPointOfObject(std::string_view path) {
    const SceneObject* object = FindObject(path);
    if (!object) throw std::runtime_error(fmt::format("there is no active object \"{}\"", Shown(path)));

    const Camera* camera = Camera::Main();
    const auto point =
        camera ? camera->TryWorldToScreenPoint(AimPoint(*object, camera->Object().Position())) : std::nullopt;
    if (!point || !Rect::FromMinMax({}, ScreenSize()).Contains(*point)) {
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen", Shown(path)));
    }
    return *point;
}

}  // namespace app
