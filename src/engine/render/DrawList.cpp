/*
 * Gathers what a frame is drawn from: screen size, time, camera, environment, lights and the items
 * that drawables submit. Only after all have submitted are the items culled and sorted for the
 * main camera; without one they are dropped. The overlay does not depend on a camera and keeps its
 * order.
 */
#include "engine/render/DrawList.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool DrawsNothing(const DrawItem& item) {
    return !item.mesh || !item.material || item.mesh->Data().triangles.empty();
}

bool IsInView(const DrawItem& item, const Frustum& frustum) {
    // The box test places the mesh by `localToWorld` alone, so full-screen and instanced items
    // bypass it and stay.
    return item.material->Shader()->isFullScreen || !item.instances.empty() ||
           frustum.Touches(item.mesh->LocalBounds().Transformed(item.localToWorld));
}

/// Lower keys draw first.
std::pair<int, float> SortKey(const DrawItem& item, const Vector3& eye) {
    const int queue = item.material->RenderQueue();
    if (queue < RenderQueue::FirstSorted) return {queue, 0.0f};
    const float distance = Distance(MultiplyPoint(item.localToWorld, item.mesh->LocalBounds().Center()), eye);
    // Negated so that the farther item draws first: −8 sorts before −3. A NaN in the key would
    // break the ordering that the sort relies on.
    return {queue, std::isfinite(distance) ? -distance : 0.0f};
}

void CullAndSort(std::vector<DrawItem>& items, const Camera& camera) {
    const Frustum frustum(camera.Projection() * camera.WorldToView());
    // DrawsNothing must come first, since IsInView uses mesh and material unchecked.
    std::erase_if(items, [&](const DrawItem& item) { return DrawsNothing(item) || !IsInView(item, frustum); });

    const Vector3 eye = camera.Object().Position();
    std::stable_sort(items.begin(), items.end(),
                     [&](const DrawItem& a, const DrawItem& b) { return SortKey(a, eye) < SortKey(b, eye); });
}

}  // namespace

DrawList DrawList::Collect() {
    Scene& scene = Scene::Current();
    DrawList list;
    list.screenSize = Device::Current().ScreenSize();
    list.seconds = static_cast<float>(scene.Seconds());
    list.camera = Camera::Main();
    list.environment = scene.Environment();
    for (const Light* light : scene.FindAll<Light>()) list.lights.push_back(light);
    for (Drawable* drawable : scene.FindAll<Drawable>()) Guarded([&] { drawable->Submit(list); });

    if (list.camera) {
        CullAndSort(list.items, *list.camera);
    } else {
        list.items.clear();
    }
    std::erase_if(list.overlay, DrawsNothing);
    return list;
}

}  // namespace engine
