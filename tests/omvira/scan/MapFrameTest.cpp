/*
 * Checks the frame that ties the map to the world through an anchor, a floor plane or a fixed
 * transform. A test changes poses in the provider, steps the phone so that they reach the scene,
 * and then refreshes the frame, which reports how far it moved. That order matters: a refresh
 * without a step would read the former poses.
 */
#include "ar/AnchorManager.h"
#include "ar/Origin.h"
#include "ar/Plane.h"
#include "omvira/scan/MapFrame.h"
#include "support/BoxRoomProvider.h"
#include "support/Near.h"
#include "support/ScanningPhone.h"

namespace omvira {
namespace {

constexpr Vector3 Seed(1.0f, 0.1f, 2.0f);

class MapFrameTest : public testing::Test {
protected:
    MapFrameTest() {
        provider.takesImages = false;
        phone.rig.planes.requestedDetection = ar::PlaneDetection::Horizontal;
        // Two planes, so that the second can succeed the first. The step below brings them into
        // the scene before a test body runs.
        for (const int id : {11, 12}) {
            provider.planes.push_back({.id = static_cast<ar::TrackableId>(id), .boundary = {{0, 0}, {0, 1}, {1, 0}}});
        }
        phone.Step();
    }

    bool Begin() { return map.Begin(phone.rig.originObject.GetComponent<ar::Origin>(), &anchors, Seed); }

    MapFrame::Movement NextFrame() {
        phone.Step();
        return map.Refresh();
    }

    // The phone is built on this provider, which therefore has to be declared first and outlive
    // it.
    BoxRoomProvider provider;
    ScanningPhone phone{provider};
    ar::AnchorManager& anchors = phone.rig.originObject.AddComponent<ar::AnchorManager>();
    MapFrame map;
};

TEST_F(MapFrameTest, FollowsItsAnchorInPositionAndHeadingButNeverTilts) {
    EXPECT_FALSE(NextFrame().moved);
    ASSERT_TRUE(Begin());
    EXPECT_FALSE(NextFrame().moved);
    EXPECT_THAT(map.ToMap(Seed), IsNear(Vector3()));

    // Anchor 0 carries the position and the heading. Its pitch of 5 degrees must vanish, or level
    // surfaces would tilt with the map.
    provider.anchors[0].pose = {Seed + Axis::Right * 0.03f, Euler(5.0f, 10.0f, 0.0f)};
    const MapFrame::Movement movement = NextFrame();
    EXPECT_NEAR(movement.movedMeters, 0.03f, 1e-5f);
    EXPECT_NEAR(movement.turnedDegrees, 10.0f, 0.01f);
    EXPECT_THAT(map.ToWorld(Pose{}).rotation, IsNear(YawRotation(10.0f)));
    EXPECT_THAT(map.ToMap(Ray(Seed, Axis::Forward)).direction, IsNear(YawRotation(-10.0f) * Axis::Forward));

    // Pitched by 90 degrees, the forward axis points straight down and has no heading, while the
    // right axis still gives 10.1. The change of 0.1 degrees is too small to report.
    provider.anchors[0].pose.rotation = Euler(90.0f, 10.1f, 0.0f);
    EXPECT_FALSE(NextFrame().moved) << "the heading comes from the right axis, and has hardly changed";

    // The pose drops to zero here, more than 2 m away, but with limited tracking it is not
    // followed.
    provider.anchors[0] = {{}, ar::TrackingState::Limited, false};
    EXPECT_FALSE(NextFrame().moved);
    EXPECT_FALSE(map.IsTracking());
}

TEST_F(MapFrameTest, RisesWithTheFloorPlaneAndHandsOverToItsSuccessorWithoutAJump) {
    const ar::Plane* first = phone.rig.planes.Planes()[0];
    const ar::Plane* second = phone.rig.planes.Planes()[1];
    EXPECT_FALSE(map.TryAttachFloor(first));
    Begin();
    ASSERT_TRUE(map.TryAttachFloor(first));
    EXPECT_FALSE(map.TryAttachFloor(first));
    EXPECT_FALSE(NextFrame().moved);

    // Height comes from the floor's anchor alone: 0.1 + 0.01 = 0.11. The drop of 0.2 in the other
    // anchor has no effect on it.
    provider.anchors[0].pose.position.y -= 0.2f;
    provider.anchors[1].pose.position.y += 0.01f;
    NextFrame();
    EXPECT_NEAR(map.ToWorldHeight(0.0f), 0.11f, 1e-5f);

    map.OnPlaneRemoved(first->Id(), second);
    EXPECT_TRUE(map.HasFloorAnchor());
    EXPECT_FALSE(NextFrame().moved);
    map.AddHeightOffset(-0.03f);
    EXPECT_NEAR(map.ToWorldHeight(1.0f), 1.08f, 1e-5f);
}

TEST_F(MapFrameTest, RemakesAnAnchorThatWasDestroyedAndLeavesNothingBehind) {
    const std::size_t objectsBefore = phone.scene.Objects().size();
    Begin();
    map.TryAttachFloor(phone.rig.planes.Planes()[0]);
    map.Root().Parent()->FindChild(MapFrame::AnchorName)->Destroy();
    EXPECT_FALSE(NextFrame().moved);
    EXPECT_TRUE(map.IsAnchored());

    map.Dispose();
    NextFrame();
    EXPECT_EQ(phone.scene.Objects().size(), objectsBefore);
    EXPECT_EQ(map.ToWorld(Seed), Seed);
}

TEST_F(MapFrameTest, AFixedTransformStandsInForTheAnchor) {
    SceneObject& fixed = SceneObject::Create("Fixed");
    fixed.SetLocalPose({Seed, Euler(5.0f, 90.0f, 0.0f)});
    map.UseFixedTransform(&fixed);
    const MapFrame::Movement first = map.Refresh();
    EXPECT_TRUE(first.moved);
    EXPECT_EQ(first.movedMeters, 0.0f) << "the first pose is no jump";
    EXPECT_THAT(map.ToWorld(Axis::Forward), IsNear(Seed + Axis::Right));
}

TEST_F(MapFrameTest, WorksWithoutAnchors) {
    EXPECT_FALSE(map.Begin(nullptr, nullptr, Seed));
    EXPECT_EQ(map.ToWorld(Vector3()), Vector3());
    // Begin returns false without an anchor, yet the frame is placed at the seed. With no anchor
    // to lose, it counts as tracking.
    EXPECT_FALSE(map.Begin(phone.rig.originObject.GetComponent<ar::Origin>(), nullptr, Seed));
    EXPECT_THAT(map.ToWorld(Vector3()), IsNear(Seed));
    EXPECT_TRUE(map.IsTracking());
}

}  // namespace
}  // namespace omvira
