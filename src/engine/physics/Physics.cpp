/*
 * Tests a ray against the current scene's colliders and collects the hits within the given
 * distance.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace engine::Physics {

void RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits) {
    hits.clear();
    for (Collider* collider : Scene::Current().FindAll<Collider>()) {
        if (collider->IsDoomed()) continue;
        const std::optional<float> distance = collider->TryHit(ray);
        if (distance && *distance <= maxDistance) hits.push_back({collider, ray.GetPoint(*distance), *distance});
    }
    // Being stable, the sort leaves hits at equal distances in the order in which FindAll gave
    // their colliders.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
}

}  // namespace engine::Physics
