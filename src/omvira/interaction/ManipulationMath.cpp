/*
 * Turns finger and wheel movement into turn angles and size multipliers, and finds the level
 * rotation that faces a target. Nothing is kept between calls, and both scale functions finish in
 * ClampScale, so the limits hold for their results too.
 */
#include "omvira/interaction/ManipulationMath.h"

namespace omvira::ManipulationMath {

float TwistDeltaDegrees(const Vector2& prevA, const Vector2& prevB, const Vector2& curA, const Vector2& curB) {
    const Vector2 before = prevB - prevA;
    const Vector2 after = curB - curA;
    if (LengthSquared(before) < Epsilon || LengthSquared(after) < Epsilon) return 0.0f;
    // The sign of the cross product gives the direction: from (1, 0) to (0, 1) it is +1, so the
    // turn is +90.
    return Cross(before, after) < 0.0f ? -Angle(before, after) : Angle(before, after);
}

float PinchScale(float currentScale, float previousDistance, float currentDistance, const Vector2& limits) {
    // Fingers that started on one spot give no usable ratio, so the size stays and is only
    // clamped.
    if (previousDistance < Epsilon) return ClampScale(currentScale, limits);
    return ClampScale(currentScale * currentDistance / previousDistance, limits);
}

float StepScale(float currentScale, float steps, float stepFactor, const Vector2& limits) {
    // With a factor of 0.1, two steps up give 1.1² = 1.21, and two steps down undo them unless a
    // limit cut in.
    return ClampScale(currentScale * std::pow(1.0f + stepFactor, steps), limits);
}

float ClampScale(float value, const Vector2& limits) {
    return Clamp(value, std::min(limits.x, limits.y), std::max(limits.x, limits.y));
}

Quaternion YawTowards(const Vector3& from, const Vector3& target) {
    const Vector3 level = WithY(target - from, 0.0f);
    return LengthSquared(level) < Epsilon ? Quaternion() : LookRotation(level);
}

}  // namespace omvira::ManipulationMath
