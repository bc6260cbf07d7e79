/*
 * Fixes the conventions for rotations: the sense of each angle, the order in which they apply, and
 * the way back from a rotation to its angles.
 */
#include "engine/math/Quaternion.h"
#include "support/Near.h"

namespace engine {

TEST(Quaternion, YawTurnsForwardToTheRightAndPitchLooksDown) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    // Roll comes before yaw: it lifts Right to Up, which yaw then leaves alone.
    EXPECT_THAT(Euler(0, 90, 90) * Axis::Right, IsNear(Axis::Up));
}

TEST(Quaternion, AnglesAndLookDirectionsGiveTheRotationBack) {
    // At a pitch of 90 or 270, yaw and roll turn about the same line, so the split is a
    // convention: roll reads 0.
    for (const Vector3& angles : {Vector3(0), {10, 200, 30}, {350, 45, 300}, {90, 30, 0}, {270, 120, 0}}) {
        const Quaternion rotation = Euler(angles);
        EXPECT_THAT(EulerAngles(rotation), IsNear(angles, 0.01f));
        EXPECT_THAT(LookRotation(rotation * Axis::Forward, rotation * Axis::Up), IsNear(rotation));
    }
    EXPECT_THAT(LookRotation(Axis::Down), IsNear(Euler(90, 0, 0)));
}

}  // namespace engine
