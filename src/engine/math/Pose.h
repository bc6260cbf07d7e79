#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"

namespace engine {

struct Pose {
    Vector3 position;
    Quaternion rotation;

    [[nodiscard]] Vector3 Right() const { return rotation * Axis::Right; }
    [[nodiscard]] Vector3 Up() const { return rotation * Axis::Up; }
    [[nodiscard]] Vector3 Forward() const { return rotation * Axis::Forward; }

    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const { return position + rotation * local; }
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& point) const {
        return Inverse(rotation) * (point - position);
    }
    [[nodiscard]] Ray TransformRay(const Ray& local) const {
        return {TransformPoint(local.origin), rotation * local.direction};
    }

    bool operator==(const Pose&) const = default;
};

/// The pose that `local` has in the space in which `parent` is given.
inline Pose operator*(const Pose& parent, const Pose& local) {
    return {parent.TransformPoint(local.position), parent.rotation * local.rotation};
}

inline Pose Inverse(const Pose& pose) {
    return {pose.InverseTransformPoint({}), Inverse(pose.rotation)};
}

/// Straight, and turning the short way; `t` is clamped to 0…1.
inline Pose Lerp(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
}

}  // namespace engine
