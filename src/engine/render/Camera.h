#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

/// Views the scene along its object's +z and fills the screen. Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    /// The one that is drawn: the first that is active and enabled, or none.
    static Camera* Main();

    /// The screen's width over its height.
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] Matrix4x4 Projection() const;

    /// From the world into the space of the projection, which looks along −z.
    [[nodiscard]] Matrix4x4 WorldToView() const;

    /// Starts at the camera's position.
    [[nodiscard]] Ray ScreenPointToRay(const Vector2& screenPoint) const;

    /// None for a point behind the camera.
    [[nodiscard]] std::optional<Vector2> TryWorldToScreenPoint(const Vector3& worldPoint) const;

    /// Whether a box in the world lies inside the view frustum or crosses it.
    [[nodiscard]] bool Sees(const Bounds& worldBounds) const;

    float fieldOfView = 60.0f;  ///< vertical, degrees
    float nearClip = 0.05f;     ///< metres
    float farClip = 100.0f;     ///< metres
    Color backgroundColor = Colors::Black;

    /// While set, a shader that samples `_CameraPicture` gets what was drawn before it.
    bool providesPicture = false;
};

}  // namespace engine
