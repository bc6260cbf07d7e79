/*
 * Builds rotations from angles, axes and directions, and measures and blends them. Callers deal in
 * degrees; radians appear only where GLM or the standard functions need them.
 */
#include "engine/math/Quaternion.h"

namespace engine {

Quaternion Euler(float pitch, float yaw, float roll) {
    return YawRotation(yaw) * AngleAxis(pitch, Axis::Right) * AngleAxis(roll, Axis::Forward);
}

Quaternion Euler(const Vector3& pitchYawRoll) {
    return Euler(pitchYawRoll.x, pitchYawRoll.y, pitchYawRoll.z);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const Vector3 forward = rotation * Axis::Forward;
    const Vector3 right = rotation * Axis::Right;
    const float level = Length(XZ(forward));
    // The sign is turned because positive pitch looks down. `level` is never negative, so pitch
    // stays within −90…90.
    const float pitch = std::atan2(-forward.y, level) * RadToDeg;

    // Straight up or down, yaw and roll are one turn, which is counted as yaw.
    const bool isVertical = level < 1e-4f;
    // A vertical `forward` has no heading, but `right` is still level and points 90° further round
    // than the yaw.
    const float yaw = isVertical ? YawOf(right) - 90.0f : YawOf(forward);
    const float roll = isVertical ? 0.0f : std::atan2(right.y, (rotation * Axis::Up).y) * RadToDeg;

    // Rounding noise such as −0.00001 becomes 0 instead of nearly 360, while −90 becomes 270.
    const auto wrapped = [](float degrees) { return degrees < -1e-4f ? degrees + 360.0f : std::max(degrees, 0.0f); };
    return {wrapped(pitch), wrapped(yaw), wrapped(roll)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(degrees * DegToRad, unit);
}

Quaternion YawRotation(float degrees) {
    return AngleAxis(degrees, Axis::Up);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};

    Vector3 x = Normalized(Cross(up, z));
    // `up` is zero or parallel to `forward`, so another is chosen: back when looking up, forward
    // when looking down, and otherwise +y.
    if (x == Vector3()) x = Normalized(Cross(std::abs(z.y) > 0.5f ? Axis::Back * z.y : Axis::Up, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    // q and −q are the same rotation; the absolute value picks the shorter turn, at most 180°.
    return 2.0f * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& current, const Quaternion& target, float maxDegrees) {
    const float angle = Angle(current, target);
    // With 90° to go and a step of 30°, `t` is 1/3. The test for zero prevents a division by zero
    // when `maxDegrees` is negative.
    return angle <= maxDegrees || angle == 0.0f ? target : Slerp(current, target, maxDegrees / angle);
}

}  // namespace engine
