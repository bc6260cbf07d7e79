/*
 * Builds the AR objects and returns references to the ones that callers go on to use. The session
 * object comes first, so that its frame is ready for the managers on the origin, and the camera
 * exists before the `Origin` that is given its address.
 */
#include "ar/Rig.h"

#include "ar/CameraBackground.h"
#include "ar/CameraManager.h"
#include "ar/Origin.h"
#include "ar/RaycastManager.h"
#include "ar/Session.h"
#include "ar/TrackedImageManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace ar {

Rig Rig::Create(Provider* provider) {
    SceneObject& sessionObject = SceneObject::Create("AR Session");
    sessionObject.AddComponent<Session>(provider);

    SceneObject& originObject = SceneObject::Create("AR Origin");
    SceneObject& cameraObject = SceneObject::Create("AR Camera", &SceneObject::Create("Camera Offset", &originObject));
    auto& camera = cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<CameraManager>();
    cameraObject.AddComponent<CameraBackground>();

    originObject.AddComponent<Origin>(&camera, &SceneObject::Create("Trackables", &originObject));
    auto& planes = originObject.AddComponent<PlaneManager>();
    // A plane takes its materials when it is created, so the template is set before there are any.
    planes.planeTemplate = PlaneTemplate::Default();
    originObject.AddComponent<RaycastManager>();
    originObject.AddComponent<TrackedImageManager>();
    return {sessionObject, originObject, camera, planes};
}

}  // namespace ar
