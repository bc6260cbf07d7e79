/*
 * Derives view and projection from the camera's pose, field of view, clip distances and screen
 * size, and uses them to carry points between world and screen and to test boxes for visibility.
 * The matrices are computed anew on each call, so changes take effect at once.
 */
#include "engine/render/Camera.h"

#include "engine/device/Device.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Scene.h"

namespace engine {

Camera* Camera::Main() {
    return Scene::Current().Find<Camera>();
}

float Camera::Aspect() const {
    const Vector2 screen = ScreenSize();
    return screen.x / screen.y;
}

Matrix4x4 Camera::Projection() const {
    return Perspective(fieldOfView, Aspect(), nearClip, farClip);
}

Matrix4x4 Camera::WorldToView() const {
    return ComposeMatrix({}, {}, {1.0f, 1.0f, -1.0f}) * ToMatrix(Inverse(Object().WorldPose()));
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    const Vector4 onNearPlane = Inverse(Projection()) * Vector4(screenPoint / ScreenSize() * 2.0f - 1.0f, -1.0f, 1.0f);
    // Negating z leads from the projection's space back to the object's, where forward is +z.
    return {Object().Position(), Object().Rotation() * Vector3(onNearPlane.x, onNearPlane.y, -onNearPlane.z)};
}

std::optional<Vector2> Camera::TryWorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector4 clip = Projection() * (WorldToView() * Vector4(worldPoint, 1.0f));
    // Keeps the division below from a w of 0; written as a negation, it also turns away NaN.
    if (!(clip.w > 0.0f)) return std::nullopt;
    return (Vector2(clip) / clip.w + 1.0f) * 0.5f * ScreenSize();
}

bool Camera::Sees(const Bounds& worldBounds) const {
    return Frustum(Projection() * WorldToView()).Touches(worldBounds);
}

}  // namespace engine
