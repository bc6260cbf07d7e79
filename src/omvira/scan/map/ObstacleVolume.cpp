/*
 * Tests points and rays in the box's own frame, where its sides are parallel to the axes and its
 * base lies at height 0.
 */
#include "omvira/scan/map/ObstacleVolume.h"

namespace omvira {

namespace {

constexpr float ParallelBelow = 1e-7f;

}  // namespace

bool ObstacleVolume::ContainsXZ(const Vector3& point, float margin) const {
    const Vector3 local = pose.InverseTransformPoint(point);
    return std::abs(local.x) <= size.x * 0.5f + margin && std::abs(local.z) <= size.z * 0.5f + margin;
}

std::optional<float> ObstacleVolume::Raycast(const Ray& ray) const {
    const Vector3 origin = pose.InverseTransformPoint(ray.origin);
    const Vector3 direction = Inverse(pose.rotation) * ray.direction;
    const Vector3 low(size.x * -0.5f, 0.0f, size.z * -0.5f);
    const Vector3 high(size.x * 0.5f, size.y, size.z * 0.5f);

    // Starting at 0 makes a box behind the origin a miss, since its exit is negative.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < ParallelBelow) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        // With size.x 2, a local ray from x = -3 along +1 gives 2 and 4; from x = 3 along -1 the
        // two swap, hence the min and max.
        const float atLow = (low[axis] - origin[axis]) / direction[axis];
        const float atHigh = (high[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(atLow, atHigh));
        exit = std::min(exit, std::max(atLow, atHigh));
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

}  // namespace omvira
