/*
 * Finds where rays enter boxes, spheres and capsules. TryHit takes the ray into the object's
 * space, relative to the centre, and hands it to the shape's TryEnter. The direction is not
 * normalised there, so the result stays in units of the world ray's direction even when the object
 * is scaled.
 */
#include "engine/physics/Collider.h"

#include "engine/authoring/Fields.h"

namespace engine {
namespace {

constexpr Limits Extent{0.0f, 10000.0f};

/// Where a line from outside enters the sphere, or the circle, around the origin.
template <int N>
std::optional<float> TryEnterBall(const VectorN<N>& origin, const VectorN<N>& step, float radius) {
    const float a = LengthSquared(step);
    const float b = Dot(origin, step);
    const float c = LengthSquared(origin) - Square(radius);
    // A start inside or on the surface has c at 0 or below; a line that leads away, or a zero
    // step, has b at 0 or above. What passes has a step to divide by.
    if (c <= 0.0f || b >= 0.0f) return std::nullopt;

    // The squared distance from the centre to the line's nearest point. From z = −5 with step 1
    // along z and radius 1, b is −5 and the miss is 0, so the line enters at 5 − 1 = 4.
    const float missSquared = LengthSquared(origin - step * (b / a));
    if (missSquared > Square(radius)) return std::nullopt;
    return -b / a - std::sqrt((Square(radius) - missSquared) / a);
}

}  // namespace

std::optional<float> TryEnterBox(const Vector3& origin, const Vector3& step, const Bounds& box) {
    float enter = -Infinity;
    float leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces, the line is between them everywhere or nowhere. Dividing
        // would give 0/0 for an origin on a face.
        if (step[axis] == 0.0f) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float low = (box.min[axis] - origin[axis]) / step[axis];
        const float high = (box.max[axis] - origin[axis]) / step[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // `enter` is negative when the line starts inside or the box lies behind it, and exceeds
    // `leave` when the line passes by.
    return enter >= 0.0f && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> Collider::TryHit(const Ray& worldRay) const {
    const Matrix4x4 toLocal = Object().WorldToLocal();
    return TryEnter(MultiplyPoint(toLocal, worldRay.origin) - center, MultiplyVector(toLocal, worldRay.direction));
}

void Collider::ListFields(Fields& fields) {
    fields("center", center);
}

void BoxCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("size", size, Extent);
}

std::optional<float> BoxCollider::TryEnter(const Vector3& origin, const Vector3& step) const {
    const Vector3 half = glm::abs(size) * 0.5f;
    return TryEnterBox(origin, step, {-half, half});
}

void SphereCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("radius", radius, Extent);
}

std::optional<float> SphereCollider::TryEnter(const Vector3& origin, const Vector3& step) const {
    return TryEnterBall(origin, step, radius);
}

void CapsuleCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("radius", radius, Extent);
    fields("height", height, Extent);
}

std::optional<float> CapsuleCollider::TryEnter(const Vector3& origin, const Vector3& step) const {
    const float halfShaft = std::max(0.0f, height * 0.5f - radius);

    // Whatever is not met on the shaft is met on the cap at the end that the line comes to first.
    const std::optional<float> onTube = TryEnterBall(XZ(origin), XZ(step), radius);
    // With radius 0.5 and height 2 the half shaft is 0.5: meeting the tube at y = 0.4 is a hit on
    // the shaft, while 0.8 leads to the upper cap. If the tube is not entered, the origin's own
    // height decides.
    const float y = origin.y + step.y * onTube.value_or(0.0f);
    if (std::abs(y) <= halfShaft) return onTube;
    return TryEnterBall(origin - Axis::Up * std::copysign(halfShaft, y), step, radius);
}

}  // namespace engine
