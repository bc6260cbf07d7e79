/*
 * Builds an instance while it is inactive, so that its components wake only when all of them, and
 * the pose, are in place.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject& Prefab::Instantiate(SceneObject* parent, const std::optional<Pose>& worldPose) const {
    SceneObject& instance = InstantiateInactive(parent);
    // After the build, which sets the template's own local pose.
    if (worldPose) instance.SetWorldPose(*worldPose);
    instance.SetActive(true);
    return instance;
}

SceneObject& Prefab::InstantiateInactive(SceneObject* parent) const {
    SceneObject& instance = SceneObject::Create(name, parent);
    instance.SetActive(false);
    build(instance);
    return instance;
}

}  // namespace engine
