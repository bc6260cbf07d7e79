#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/math/Ray.h"

namespace engine {

/// Valid until the frame's end.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
};

namespace Physics {

/// Replaces `hits` by those on every active collider that is not about to be destroyed, nearest first.
void RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits);

}  // namespace Physics
}  // namespace engine
