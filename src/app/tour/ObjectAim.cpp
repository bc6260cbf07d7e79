#include "app/tour/ObjectAim.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "app/files/SlipNote.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "omvira/core/utility/ObjectUtility.h"

namespace app {
namespace {

bool SameName(std::string_view written, std::string_view name, bool ignoringCapitals) {
    return written == name ||
           (ignoringCapitals && written.size() == name.size() && EditDistance(written, name, 0) == 0);
}

bool EndsWithPath(const SceneObject& object, std::string_view path, bool ignoringCapitals) {
    const std::string_view name = object.Name();
    if (SameName(path, name, ignoringCapitals)) return true;
    if (!object.Parent() || path.size() <= name.size() || path[path.size() - name.size() - 1] != '/' ||
        !SameName(path.substr(path.size() - name.size()), name, ignoringCapitals)) {
        return false;
    }
    return EndsWithPath(*object.Parent(), path.substr(0, path.size() - name.size() - 1), ignoringCapitals);
}

SceneObject* Newest(std::string_view path, bool ignoringCapitals) {
    const auto& objects = Scene::Current().Objects();
    const auto newest = std::find_if(objects.rbegin(), objects.rend(), [&](const auto& object) {
        return object->ActiveInHierarchy() && EndsWithPath(*object, path, ignoringCapitals);
    });
    return newest == objects.rend() ? nullptr : newest->get();
}

/// The path as the objects spell it, with as many names as the written one has.
std::string SpeltPath(const SceneObject& object, std::string_view written) {
    const auto count = static_cast<std::size_t>(std::ranges::count(written, '/')) + 1;
    std::vector<std::string> names{object.Name()};
    for (const SceneObject* parent = object.Parent(); parent && names.size() < count; parent = parent->Parent()) {
        names.insert(names.begin(), parent->Name());
    }
    return Joined(names, "/");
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
    return Newest(path, false);
}

Vector2 ScreenPointOfObject(std::string_view path) {
    const SceneObject* object = FindObject(path);
    if (!object) {
        const SceneObject* spelt = Newest(path, true);
        throw std::runtime_error(fmt::format("there is no active object \"{}\"{}", Shown(path),
                                             spelt ? CapitalsNote(SpeltPath(*spelt, path)) : ""));
    }

    const Camera* camera = Camera::Main();
    const auto point =
        camera ? camera->TryWorldToScreenPoint(AimPoint(*object, camera->Object().Position())) : std::nullopt;
    if (!point || !Rect::FromMinMax({}, ScreenSize()).Contains(*point)) {
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen", Shown(path)));
    }
    return *point;
}

}  // namespace app
