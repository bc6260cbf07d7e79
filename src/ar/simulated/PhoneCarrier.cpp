/*
 * Reads the phone's stance, applies the frame's mouse turn and then the step from the keys, and
 * writes the stance back, so that walking already follows the new yaw.
 */
#include "ar/simulated/PhoneCarrier.h"

#include "ar/simulated/SimulatedPhone.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace ar {

void PhoneCarrier::Update() {
    const Input& input = Input::Current();
    Stance stance = phone.Stance();

    if (input[MouseButton::Right].isHeld) {
        const Vector2 turn = input.MouseDelta() * DegreesPerPixel;
        stance.yaw += turn.x;
        stance.pitch = Clamp(stance.pitch - turn.y, -MaxPitch, MaxPitch);
    }

    const auto held = [&](Key key) { return input[key].isHeld ? 1.0f : 0.0f; };
    const Vector3 wish(held(Key::D) - held(Key::A), 0.0f, held(Key::W) - held(Key::S));
    const Vector3 step = YawRotation(stance.yaw) * Normalized(wish) * WalkSpeed * Time::Delta();
    // Opposite keys cancel out to no wish, and then there is no direction to test.
    if (wish != Vector3() && IsClear(stance.position, step)) stance.position += step;

    phone.SetStance(stance);
}

bool PhoneCarrier::IsClear(const Vector3& from, const Vector3& step) const {
    const auto hit = phone.Shape().TryHit({from, step});
    // A step of 0.01 m needs more than 0.31 m of free way.
    return !hit || hit->distance > Length(step) + Clearance;
}

}  // namespace ar
