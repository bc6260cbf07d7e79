/*
 * Checks the arithmetic of two-finger gestures and of turning towards a point, then the component
 * that keeps an object's turn, height and scale. The component works in the parent's space and
 * remembers the pose it was initialized with, to which a reset returns. The scale is a multiplier
 * on a base size, held within limits.
 */
#include "engine/scene/Scene.h"
#include "omvira/interaction/ManipulationMath.h"
#include "omvira/interaction/ObjectManipulator.h"
#include "support/Near.h"

namespace omvira {
namespace {

using namespace ManipulationMath;

constexpr Vector2 Limits{0.2f, 5.0f};

TEST(ManipulationMath, FingersThatCoincideNeitherTwistNorScale) {
    EXPECT_NEAR(TwistDeltaDegrees({}, {0.0f, 1.0f}, {}, {1.0f, 0.0f}), -90.0f, 0.01f);
    // Fingers less than 0.01 apart give no usable direction, so the twist is zero.
    EXPECT_EQ(TwistDeltaDegrees({}, {0.0f, 0.009f}, {}, {1.0f, 0.0f}), 0.0f);
    EXPECT_FLOAT_EQ(PinchScale(1.0f, 0.005f, 0.01f, Limits), 2.0f);
    // The old distance is too small to divide by, so the scale stays; dividing would have sent it
    // to the limit of 5.
    EXPECT_EQ(PinchScale(1.5f, 0.00005f, 100.0f, Limits), 1.5f);
    // The limits hold even when the pinch itself is ignored.
    EXPECT_EQ(PinchScale(9.0f, 0.0f, 100.0f, Limits), 5.0f);
}

TEST(ManipulationMath, TurnsTowardsAPointAboutTheVerticalOnly) {
    EXPECT_THAT(YawTowards({}, {1.0f, 5.0f, 0.0f}), IsNear(YawRotation(90.0f)));
    // Straight above but for 5 mm, the point gives no direction to turn to.
    EXPECT_THAT(YawTowards({}, {0.005f, 5.0f, 0.0f}), IsNear(Quaternion()));
}

class Manipulator : public testing::Test {
protected:
    Manipulator() {
        object.SetLocalPose({{1.0f, 0.1f, 0.0f}, YawRotation(40.0f)});
        // Comes after the pose, because a reset goes back to the pose found here.
        manipulator.Initialize(Vector3(2.0f), {5.0f, 0.2f}, true);
    }

    // Declared first so that it exists when the initializers below create their objects.
    Scene scene;
    SceneObject& parent = SceneObject::Create("Anchor");
    SceneObject& object = SceneObject::Create("Crate", &parent);
    ObjectManipulator& manipulator = object.AddComponent<ObjectManipulator>();
};

TEST_F(Manipulator, ScalesWithinLimitsThatWereGivenInReverse) {
    EXPECT_EQ(SceneObject::Create("Plain").AddComponent<ObjectManipulator>().ScaleLimits(), Vector2(0.2f, 5.0f))
        << "before anything sets them";
    EXPECT_EQ(manipulator.ScaleLimits(), Limits);
    manipulator.SetScaleMultiplier(10.0f);
    // The multiplier stops at 5, and 5 times the base size of 2 makes 10.
    EXPECT_THAT(object.LocalScale(), IsNear(Vector3(10.0f)));
    manipulator.ResetPose();
    EXPECT_THAT(object.LocalScale(), IsNear(Vector3(2.0f)));
}

TEST_F(Manipulator, TurnsAndRisesAlongATiltedParentDownToItsLimit) {
    parent.SetRotation(Euler(20.0f, 0.0f, 10.0f));
    manipulator.RotateYaw(-50.0f);
    manipulator.Raise(-1.0f);
    EXPECT_THAT(object.LocalRotation(), IsNear(YawRotation(-10.0f), 0.1f));
    // 40° - 50° = -10°, which is reported within a full turn as 350°.
    EXPECT_NEAR(manipulator.YawDegrees(), 350.0f, 0.01f);
    EXPECT_THAT(object.LocalPosition(), IsNear(Vector3(1.0f, -0.9f, 0.0f)));

    manipulator.SetMinLocalHeight(0.0f);
    manipulator.Raise(-1.0f);
    EXPECT_EQ(object.LocalPosition().y, 0.0f);
}

TEST_F(Manipulator, ResetsUnderANewParentToTheRotationItWasPlacedWith) {
    SceneObject& holder = SceneObject::Create("Holder");
    holder.SetWorldPose({{3.0f, 0.7f, 1.0f}, YawRotation(100.0f)});
    manipulator.RotateYaw(25.0f);
    manipulator.MoveUnder(&holder, {});
    // Moving under the holder keeps the world rotation of 40° + 25°, whatever the holder's own
    // 100°.
    EXPECT_THAT(object.Rotation(), IsNear(YawRotation(65.0f), 0.1f));

    manipulator.MoveTo({});
    manipulator.ResetPose();
    EXPECT_THAT(object.Position(), IsNear(holder.Position()));
    // The 40° are meant in the world: kept as a local rotation, they would give 140° here.
    EXPECT_THAT(object.Rotation(), IsNear(YawRotation(40.0f), 0.1f));
}

}  // namespace
}  // namespace omvira
