/*
 * Holds the camera and the parent of the trackables, and finds the object whose local space is
 * session space.
 */
#include "ar/Origin.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace ar {

Origin::Origin(engine::Camera* originCamera, SceneObject* trackablesParent)
    : camera(originCamera), trackables(trackablesParent) {}

void Origin::SetCameraHeightOffset(float meters) {
    // The height replaces the earlier one and does not add to it. Without a camera or a parent
    // nothing happens.
    if (SceneObject* offset = camera ? camera->Object().Parent() : nullptr) offset->SetLocalPosition(Axis::Up * meters);
}

SceneObject& SessionSpace(SceneObject& originObject) {
    const auto* origin = originObject.GetComponent<Origin>();
    // Falls back to the object itself when it has no `Origin` or no parent for trackables.
    return origin && origin->TrackablesParent() ? *origin->TrackablesParent() : originObject;
}

}  // namespace ar
