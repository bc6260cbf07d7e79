#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where a line from `origin` enters the box, in units of `step`; none when it starts inside or passes it by.
[[nodiscard]] std::optional<float> TryEnterBox(const Vector3& origin, const Vector3& step, const Bounds& box);

/// A shape that rays can hit, in its object's space.
class Collider : public Component {
public:
    /// The distance at which a ray in the world enters the shape. One that starts inside does not hit.
    [[nodiscard]] std::optional<float> TryHit(const Ray& worldRay) const;

    void ListFields(Fields& fields) override;

    Vector3 center;

protected:
    /// The same for a line from `origin`, relative to the centre, in units of `step`.
    [[nodiscard]] virtual std::optional<float> TryEnter(const Vector3& origin, const Vector3& step) const = 0;
};

class BoxCollider final : public Collider {
public:
    void ListFields(Fields& fields) override;

    Vector3 size{1.0f};

private:
    [[nodiscard]] std::optional<float> TryEnter(const Vector3& origin, const Vector3& step) const override;
};

class SphereCollider final : public Collider {
public:
    void ListFields(Fields& fields) override;

    float radius = 0.5f;

private:
    [[nodiscard]] std::optional<float> TryEnter(const Vector3& origin, const Vector3& step) const override;
};

/// Upright.
class CapsuleCollider final : public Collider {
public:
    void ListFields(Fields& fields) override;

    float radius = 0.5f;
    float height = 2.0f;  ///< with both caps

private:
    [[nodiscard]] std::optional<float> TryEnter(const Vector3& origin, const Vector3& step) const override;
};

}  // namespace engine
