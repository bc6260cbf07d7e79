#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/math/Pose.h"

namespace engine {

/// A template of an object with its components and children.
struct Prefab {
    std::string name;

    /// Gives a new, inactive object the template's local pose, scale, components and children.
    std::function<void(SceneObject&)> build;

    /// An active instance that keeps the template's local pose, unless a pose in the world is given.
    SceneObject& Instantiate(SceneObject* parent, const std::optional<Pose>& worldPose = std::nullopt) const;

    /// An instance in which nothing has woken yet.
    SceneObject& InstantiateInactive(SceneObject* parent) const;
};

}  // namespace engine
