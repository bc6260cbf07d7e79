#include "app/tour/ObjectAim.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "app/files/SlipNote.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "omvira/core/utility/ObjectUtility.h"

namespace app {
namespace {

constexpr float PickDistance = 1000.0f;  ///< metres, farther than any lesson reaches
/// Points across and up the object's part of the screen, where a part that shows is looked for when its aim is covered.
constexpr int SearchSide = 9;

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

/// The names of the active objects, for a near miss.
std::vector<std::string_view> ActiveNames() {
    std::vector<std::string_view> names;
    for (const auto& object : Scene::Current().Objects()) {
        if (object->ActiveInHierarchy()) names.push_back(object->Name());
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

/// The object that a tap there would land on first, or none when it meets no collider.
const SceneObject* FirstHit(const Camera& camera, const Vector2& screenPoint) {
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(camera.ScreenPointToRay(screenPoint), PickDistance, hits);
    return hits.empty() ? nullptr : &hits.front().collider->Object();
}

bool IsCoveredAt(const SceneObject& object, const Camera& camera, const Vector2& screenPoint) {
    const SceneObject* hit = FirstHit(camera, screenPoint);
    return hit && !hit->IsWithin(object);
}

/// Where the object's box lies on the screen, within its edges.
Rect ScreenArea(const SceneObject& object, const Camera& camera, const Rect& screen) {
    const Bounds bounds = omvira::ObjectUtility::GetRendererBounds(object);
    std::optional<Rect> area;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                            corner & 4 ? bounds.max.z : bounds.min.z);
        const auto onScreen = camera.TryWorldToScreenPoint(point);
        if (!onScreen) continue;
        area = area ? Rect::FromMinMax(glm::min(area->Min(), *onScreen), glm::max(area->Max(), *onScreen))
                    : Rect::FromMinMax(*onScreen, *onScreen);
    }
    if (!area) return {};
    return Rect::FromMinMax(glm::max(area->Min(), screen.Min()), glm::min(area->Max(), screen.Max()));
}

/// A point of the object's screen area where a tap lands on the object itself, nearest the aim first.
std::optional<Vector2> TryShowingPoint(const SceneObject& object, const Camera& camera, const Vector2& aim,
                                       const Rect& screen) {
    const Rect area = ScreenArea(object, camera, screen);
    if (area.width <= 0.0f || area.height <= 0.0f) return std::nullopt;
    std::vector<Vector2> points;
    for (int row = 0; row < SearchSide; ++row) {
        for (int column = 0; column < SearchSide; ++column) {
            points.push_back(area.Min() +
                             area.Size() * Vector2(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f) /
                                 static_cast<float>(SearchSide));
        }
    }
    std::ranges::stable_sort(points, {}, [&](const Vector2& point) { return LengthSquared(point - aim); });
    for (const Vector2& point : points) {
        const SceneObject* hit = FirstHit(camera, point);
        if (hit && hit->IsWithin(object)) return point;
    }
    return std::nullopt;
}

}  // namespace

std::string FullPath(const SceneObject& object) {
    return object.Parent() ? FullPath(*object.Parent()) + "/" + object.Name() : object.Name();
}

SceneObject* FindObject(std::string_view path) {
    return Newest(path, false);
}

Vector2 ScreenPointOfObject(std::string_view path) {
    const SceneObject* object = FindObject(path);
    if (!object) {
        const SceneObject* spelt = Newest(path, true);
        throw std::runtime_error(
            fmt::format("there is no active object \"{}\"{}", Shown(path),
                        spelt ? CapitalsNote(SpeltPath(*spelt, path)) : ObjectSlipNote(path, ActiveNames())));
    }

    const Camera* camera = Camera::Main();
    const Rect screen = Rect::FromMinMax({}, ScreenSize());
    const auto point =
        camera ? camera->TryWorldToScreenPoint(AimPoint(*object, camera->Object().Position())) : std::nullopt;
    if (!point || !screen.Contains(*point)) {
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen", Shown(path)));
    }
    // A tap there would land on what stands in front, and the step would seem to pass.
    if (!IsCoveredAt(*object, *camera, *point)) return *point;
    if (const auto showing = TryShowingPoint(*object, *camera, *point, screen)) return *showing;
    throw std::runtime_error(fmt::format("\"{}\" is covered by \"{}\" where it would be tapped", Shown(path),
                                         ShownPath(FullPath(*FirstHit(*camera, *point)))));
}

}  // namespace app
