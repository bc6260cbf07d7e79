#pragma once

#include "engine/Forward.h"
#include "engine/math/Bounds.h"
#include "omvira/Prelude.h"

namespace omvira::ObjectUtility {

/// Destroys it at the frame's end; nothing for a missing target.
void SafeDestroy(SceneObject* target);
void SafeDestroy(Component* target);

/// The box in the world around the active renderers on and under `root`, lines and particles aside.
/// Without any, a box of 0.1 m around its position.
Bounds GetRendererBounds(const SceneObject& root);

/// The first active collider on or under `root`, or else a new box on it that fits its renderers.
Collider& EnsureCollider(SceneObject& root);

/// Divides by the size of `divisor`, or by 1 when that is next to nothing.
float SafeDivide(float value, float divisor);

}  // namespace omvira::ObjectUtility
