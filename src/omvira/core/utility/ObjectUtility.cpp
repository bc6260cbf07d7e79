/*
 * Measures objects by their renderers, gives them colliders that fit, and destroys them with a
 * null check. `EnsureCollider` builds on `GetRendererBounds` and `SafeDivide`.
 */
#include "omvira/core/utility/ObjectUtility.h"

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace omvira::ObjectUtility {
namespace {

constexpr float FallbackBoxSize = 0.1f;  ///< metres
constexpr float MinDivisor = 0.0001f;

}  // namespace

void SafeDestroy(SceneObject* target) {
    if (target) target->Destroy();
}

void SafeDestroy(Component* target) {
    if (target) target->Destroy();
}

Bounds GetRendererBounds(const SceneObject& root) {
    // Stays empty until the first solid renderer, so that no default box at the origin stretches
    // the result.
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsSolid()) continue;
        if (bounds) {
            bounds->Encapsulate(renderer->WorldBounds());
        } else {
            bounds = renderer->WorldBounds();
        }
    }
    return bounds.value_or(Bounds::FromCenterAndSize(root.Position(), Vector3(FallbackBoxSize)));
}

Collider& EnsureCollider(SceneObject& root) {
    if (auto* existing = root.GetComponentInChildren<Collider>()) return *existing;

    // The box lies along the object's own axes, so it is measured while those are the world's.
    const Quaternion localRotation = root.LocalRotation();
    // Measuring the turned object would give a larger box. The local rotation is put back once the
    // box is set.
    root.SetRotation({});
    const Bounds bounds = GetRendererBounds(root);
    const Vector3 scale = root.LossyScale();

    auto& box = root.AddComponent<BoxCollider>();
    box.center = root.InverseTransformPoint(bounds.Center());
    // World size becomes local size: 0.5 m on an axis scaled by 2 gives 0.25. A scale of -2 gives
    // the same, so mirrored objects keep a positive size.
    for (int axis = 0; axis < 3; ++axis) box.size[axis] = SafeDivide(bounds.Size()[axis], scale[axis]);
    root.SetLocalRotation(localRotation);
    return box;
}

float SafeDivide(float value, float divisor) {
    return std::abs(divisor) < MinDivisor ? value : value / std::abs(divisor);
}

}  // namespace omvira::ObjectUtility
