#include "ar/CameraManager.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "ar/Session.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace ar {

void CameraManager::BeginFrame() {
    if (!Session::Running()) return;
    const CameraFrame& frame = Session::Current()->Frame();

    Object().SetLocalPose(frame.pose);
    if (auto* camera = Object().GetComponent<Camera>()) {
        const Vector2 min = frame.viewMin * camera->nearClip;
        const Vector2 max = frame.viewMax * camera->nearClip;
        camera->SetProjection(glm::frustumRH_NO(min.x, max.x, min.y, max.y, camera->nearClip, camera->farClip));
        camera->fieldOfView = (std::atan(frame.viewMax.y) - std::atan(frame.viewMin.y)) * RadToDeg;
    }
    currentBackgroundMode = BackgroundMode::BeforeOpaque;
    FrameReceived.Raise({frame.displayMatrix, std::llround(frame.timestamp * 1e9)});
}

}  // namespace ar
