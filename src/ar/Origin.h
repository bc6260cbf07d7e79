#pragma once

#include "ar/Prelude.h"
#include "engine/scene/Component.h"

namespace ar {

/// Places session space in the world. The managers of planes, anchors, ray casts, point clouds and images are
/// components of its object.
class Origin final : public Component {
public:
    /// The camera's parent is the object that carries the camera offset.
    Origin(engine::Camera* originCamera, SceneObject* trackablesParent);

    [[nodiscard]] engine::Camera* Camera() const { return camera; }
    [[nodiscard]] SceneObject* TrackablesParent() const { return trackables; }

    /// Metres by which the camera is raised above the pose that is tracked.
    void SetCameraHeightOffset(float meters);

private:
    Ref<engine::Camera> camera;
    Ref<SceneObject> trackables;
};

/// The object whose local space is session space, for a manager on `originObject`.
SceneObject& SessionSpace(SceneObject& originObject);

}  // namespace ar
