/*
 * Reduces the camera's path to a state by comparing each position with the one before.
 */
#include "omvira/modules/portal/PortalCrossing.h"

#include <utility>

namespace omvira {
namespace {

constexpr float MinDoorWidth = 0.1f;  ///< metres
constexpr float MinDoorHeight = 0.5f;

}  // namespace

PortalCrossing::PortalCrossing(float doorWidth, float doorHeight)
    : halfWidth(std::max(MinDoorWidth, doorWidth) / 2.0f), height(std::max(MinDoorHeight, doorHeight)) {}

bool PortalCrossing::Update(const Vector3& local) {
    const PortalState before = state;
    const std::optional<Vector3> previous = std::exchange(last, local);
    if (local.z >= 0.0f) {
        state = PortalState::Outside;
    } else if (state == PortalState::Outside) {
        // Only the step that leaves the front is tested. Without an earlier position, a start at
        // negative z counts as Behind.
        state = previous && ThroughDoor(*previous, local) ? PortalState::Inside : PortalState::Behind;
    }
    return state != before;
}

bool PortalCrossing::ThroughDoor(const Vector3& from, const Vector3& to) const {
    // Finds where the path meets z = 0: from z 0.3 to −0.1 the fraction is 0.3 / 0.4 = 0.75.
    // Update calls this with from.z >= 0 and to.z < 0, so the divisor stays above zero.
    const Vector3 point = Lerp(from, to, from.z / (from.z - to.z));
    return std::abs(point.x) <= halfWidth && point.y >= -HeightMargin && point.y <= height + HeightMargin;
}

}  // namespace omvira
