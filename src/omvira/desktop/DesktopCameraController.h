#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace engine {
class Input;
}

namespace omvira {

/// Steers the desktop camera by mouse and keyboard: it orbits a point, or walks at eye height.
class DesktopCameraController final : public Component {
public:
    void EnterWalkMode(const Vector3& eyePosition, float yawDegrees);
    /// Back to the orbit, with the heading it had at the start.
    void ExitWalkMode();
    [[nodiscard]] bool IsWalking() const { return walk.has_value(); }

    void ListFields(Fields& fields) override;

private:
    struct Orbit {
        Vector3 pivot;
        float yaw = 0.0f;  ///< degrees
        float pitch = 32.0f;
        float distance = 1.6f;  ///< metres
    };

    struct Walk {
        Vector3 start;
        float startYaw = 0.0f;  ///< degrees
        float yaw = 0.0f;
        float pitch = 0.0f;
    };

    void Awake() override;
    void LateUpdate() override;

    void OrbitByMouse(const Input& input);
    void OrbitByKeyboard(const Input& input);
    void ApplyOrbit();
    void StepWalk(const Input& input);

    /// A direction given as (right, ahead) of the camera, laid flat.
    [[nodiscard]] Vector3 AlongGround(const Vector2& rightAndAhead) const;

    Orbit orbit;
    Orbit startOrbit;
    std::optional<Walk> walk;

    float minViewWidth = 0.0f;  ///< metres around the pivot that the opening view shows, however narrow the screen
    Vector2 pitchLimits{5.0f, 85.0f};     ///< degrees
    Vector2 distanceLimits{0.4f, 12.0f};  ///< metres
    float orbitDegreesPerPixel = 0.25f;
    float panMetersPerPixel = 0.002f;  ///< for each metre of distance
    float zoomStep = 0.12f;            ///< share of the distance, a wheel step
    float moveSpeed = 1.5f;            ///< metres a second
    float walkSpeed = 1.4f;
};

}  // namespace omvira
