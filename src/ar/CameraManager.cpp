/*
 * Copies the session's current frame to the camera object at the start of each frame while a
 * session runs.
 */
#include "ar/CameraManager.h"

#include "ar/Session.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace ar {

void CameraManager::BeginFrame() {
    if (!Session::Running()) return;
    const CameraFrame& frame = Session::Current()->Frame();

    Object().SetLocalPose(frame.pose);
    if (auto* camera = Object().GetComponent<Camera>()) camera->fieldOfView = frame.fieldOfView;
    currentBackgroundMode = BackgroundMode::BeforeOpaque;
    // Raised last, so that listeners find the pose and the lens already updated. The timestamp
    // goes from seconds to nanoseconds: 1.5 becomes 1500000000.
    FrameReceived.Raise({frame.displayMatrix, std::llround(frame.timestamp * 1e9)});
}

}  // namespace ar
