/*
 * Turns mouse and keyboard input into the camera's pose. Whether `walk` holds a value decides the
 * mode: `LateUpdate` either steps the walk or changes `orbit` and derives the pose from it. A walk
 * keeps its angles in `walk` but its position in the object itself. `Awake` saves the opening
 * orbit, which F and the end of a walk read.
 */
#include "omvira/desktop/DesktopCameraController.h"

#include "engine/authoring/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "omvira/desktop/OrbitMath.h"
#include "omvira/interaction/GestureReader.h"
#include "omvira/interaction/UIPointerGuard.h"

namespace omvira {
namespace {

constexpr float MaxWalkPitch = 80.0f;  ///< degrees, up or down
constexpr float RunFactor = 2.0f;
// A squared length: below 0.01, the camera looks within about 0.6 degrees of straight up or down.
constexpr float MinLevelLengthSquared = 1e-4f;

/// (right, ahead), each −1, 0 or 1.
Vector2 MoveKeys(const Input& input) {
    return {GestureReader::Axis(input[Key::A].isHeld, input[Key::D].isHeld),
            GestureReader::Axis(input[Key::S].isHeld, input[Key::W].isHeld)};
}

}  // namespace

void DesktopCameraController::EnterWalkMode(const Vector3& eyePosition, float yawDegrees) {
    // `eyePosition` may refer to `walk->start`, as on a restart. The new value is built in full
    // before it is assigned, so the position survives.
    walk = Walk{.start = eyePosition, .startYaw = yawDegrees, .yaw = yawDegrees};
    Object().SetWorldPose({eyePosition, YawRotation(yawDegrees)});
}

void DesktopCameraController::ExitWalkMode() {
    // Without a walk this must do nothing, or it would reset the yaw of an orbit in use.
    if (!walk) return;

    walk.reset();
    // Only the heading is reset; pivot, pitch and distance stay as they were before the walk.
    orbit.yaw = startOrbit.yaw;
    ApplyOrbit();
}

void DesktopCameraController::ListFields(Fields& fields) {
    fields("pivot", orbit.pivot);
    fields("yaw", orbit.yaw);
    fields("pitch", orbit.pitch);
    fields("distance", orbit.distance);
    fields("minViewWidth", minViewWidth, {0.0f, 100.0f});
    fields("pitchLimits", pitchLimits);
    fields("distanceLimits", distanceLimits);
    fields("orbitDegreesPerPixel", orbitDegreesPerPixel);
    fields("panMetersPerPixel", panMetersPerPixel);
    fields("zoomStep", zoomStep);
    fields("moveSpeed", moveSpeed);
    fields("walkSpeed", walkSpeed);
}

void DesktopCameraController::Awake() {
    if (const Camera* camera = Object().GetComponent<Camera>()) {
        // The width seen at one metre. With a 60 degree field of view and an aspect of 0.5 it is
        // about 0.58 m, so a minimum width of 2 m needs a distance of about 3.5 m.
        const float widthPerMeter = 2.0f * std::tan(0.5f * camera->fieldOfView * DegToRad) * camera->Aspect();
        orbit.distance = std::max(orbit.distance, minViewWidth / widthPerMeter);
    }
    // Saved after the distance is widened, so that F returns to the view that opened.
    startOrbit = orbit;
    ApplyOrbit();
}

void DesktopCameraController::LateUpdate() {
    const Input& input = Input::Current();
    if (walk) return StepWalk(input);

    OrbitByMouse(input);
    OrbitByKeyboard(input);
    ApplyOrbit();
}

void DesktopCameraController::OrbitByMouse(const Input& input) {
    const Vector2 pixels = input.MouseDelta();
    if (input[MouseButton::Right].isHeld) {
        orbit.yaw += pixels.x * orbitDegreesPerPixel;
        orbit.pitch = Clamp(orbit.pitch - pixels.y * orbitDegreesPerPixel, pitchLimits.x, pitchLimits.y);
    }
    // Scaled by distance to keep the pan in step with the view: 100 pixels at 2 m move the pivot
    // 0.4 m.
    if (input[MouseButton::Middle].isHeld) orbit.pivot -= AlongGround(pixels) * panMetersPerPixel * orbit.distance;

    // With Shift, the wheel scales the selected object instead.
    const float steps = GestureReader::ScrollSteps(input);
    if (steps == 0.0f || input[Key::Shift].isHeld || UIPointerGuard::IsOverUI(input.MousePosition())) return;
    // A step changes the distance by a share of itself: one step in from 2 m gives 1.76 m.
    orbit.distance = Clamp(orbit.distance * (1.0f - steps * zoomStep), distanceLimits.x, distanceLimits.y);
}

void DesktopCameraController::OrbitByKeyboard(const Input& input) {
    if (input[Key::F].wentDown) {
        orbit = startOrbit;
    } else {
        // Normalizing keeps diagonal movement as fast as straight movement.
        orbit.pivot += Normalized(AlongGround(MoveKeys(input))) * moveSpeed * Time::Delta();
    }
}

void DesktopCameraController::ApplyOrbit() {
    Object().SetWorldPose({OrbitMath::ComputePosition(orbit.pivot, orbit.yaw, orbit.pitch, orbit.distance),
                           Euler(orbit.pitch, orbit.yaw, 0.0f)});
}

void DesktopCameraController::StepWalk(const Input& input) {
    if (input[MouseButton::Right].isHeld) {
        const Vector2 degrees = input.MouseDelta() * orbitDegreesPerPixel;
        walk->yaw += degrees.x;
        walk->pitch = Clamp(walk->pitch - degrees.y, -MaxWalkPitch, MaxWalkPitch);
    }
    // Resets the pose before the movement below reads it, so that the step starts from the walk's
    // first position.
    if (input[Key::F].wentDown) EnterWalkMode(walk->start, walk->startYaw);

    // Turned by yaw alone, so looking up or down changes neither height nor speed.
    const Vector3 direction = YawRotation(walk->yaw) * Normalized(AtHeight(MoveKeys(input), 0.0f));
    const float speed = input[Key::Shift].isHeld ? walkSpeed * RunFactor : walkSpeed;
    Object().SetWorldPose(
        {Object().Position() + direction * speed * Time::Delta(), Euler(walk->pitch, walk->yaw, 0.0f)});
}

Vector3 DesktopCameraController::AlongGround(const Vector2& rightAndAhead) const {
    const Vector3 level = WithY(Object().Forward(), 0.0f);
    // Looking straight down leaves no usable heading, so world forward stands in.
    const Vector3 ahead = LengthSquared(level) > MinLevelLengthSquared ? Normalized(level) : Axis::Forward;
    return WithY(Object().Right(), 0.0f) * rightAndAhead.x + ahead * rightAndAhead.y;
}

}  // namespace omvira
