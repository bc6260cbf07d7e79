/*
 * Filters a stream of target heights into one that rests or slides. Update takes the first target
 * as it is, remembers the last plane the value agreed with and limits how low a target may go;
 * Follow then waits for a streak of distant targets before it moves.
 */
#include "omvira/scan/map/HeightLock.h"

#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

namespace omvira {

bool HeightLock::Update(float target, float seconds, std::optional<float> plane, bool limitDown) {
    const bool isFirst = !hasValue;
    if (isFirst) {
        value = target;
        hasValue = true;
    }
    if (plane && std::abs(value - *plane) <= PlaneAgreement) agreedPlane = plane;
    if (isFirst) return true;

    if (limitDown && agreedPlane) {
        // The lower of the two planes counts, so a plane that has since dropped lets the value
        // follow it down.
        const float lowest = std::min(plane.value_or(*agreedPlane), *agreedPlane);
        target = std::max(target, lowest - DownLimit);
    }
    return Follow(target, seconds);
}

bool HeightLock::Follow(float target, float seconds) {
    const int updatesNeeded = hurried > 0 ? 1 : PendingRedraws;
    hurried = std::max(hurried - 1, 0);

    const float difference = target - value;
    if (!moving) {
        // One target inside the dead band ends the streak.
        pending = std::abs(difference) <= DeadBand ? 0 : pending + 1;
        if (pending < updatesNeeded) return false;
        moving = true;
    }

    const float step = std::max(seconds, 0.0f) * Slew;
    value += Clamp(difference, -step, step);
    if (std::abs(target - value) <= Settle) {
        moving = false;
        pending = 0;
    }
    return true;
}

}  // namespace omvira
