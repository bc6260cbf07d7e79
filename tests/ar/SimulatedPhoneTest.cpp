/*
 * Puts a simulated phone into a small room with a table and a poster, lets time run and checks
 * what the AR session and its managers report. A test changes the phone directly, by its stance, a
 * loss of tracking or a drift of its map, and the change shows in the scene after the next Step or
 * Run. Results are read back through the rig, ray casts and the occlusion manager, and compared
 * with the known measures of the room. The first test has no phone at all, and the last moves it
 * by a key.
 */
#include <gmock/gmock.h>

#include "ar/PointCloudManager.h"
#include "ar/TrackedImageManager.h"
#include "ar/simulated/PhoneCarrier.h"
#include "ar/simulated/SimulatedPhone.h"
#include "engine/input/Input.h"
#include "engine/scene/Routine.h"
#include "support/ArScene.h"
#include "support/Near.h"

namespace ar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 Center{0.5f, 0.5f};
constexpr float TableHeight = 0.75f;

/// The phone starts looking at the middle of the table.
Room TableRoom() {
    // Corners are x and z, so the room is 6 m square. The table top spans z from 1.0 to 1.8. The
    // poster hangs on the wall from corner 2, (3, 3), to (-3, 3); 3 m along it and 1.4 m up is (0,
    // 1.4, 3).
    Room room;
    room.corners = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
    room.furniture = {{FurnitureKind::Table, {0.0f, 1.4f}, {1.4f, TableHeight, 0.8f}}};
    room.posters = {{"Map", {2, {3.0f, 1.4f}}}};
    return room;
}

// Tells table planes from others by height alone, within 5 cm. Planes may be removed as time runs,
// so ask again after a Run. Once a drift has lifted the map by 0.1 m, the table's planes no longer
// pass.
std::vector<Plane*> TablePlanes(const ArScene& ar) {
    std::vector<Plane*> planes = ar.rig.planes.Planes();
    std::erase_if(planes, [](Plane* plane) { return std::abs(plane->Object().Position().y - TableHeight) > 0.05f; });
    return planes;
}

TEST(Session, IsUnsupportedWithoutAProvider) {
    ArScene ar(nullptr);
    ar.rig.planes.StartRoutine(Session::CheckAvailability());
    // Nothing has stepped yet: starting the routine has to be enough to settle the state.
    EXPECT_EQ(Session::State(), SessionState::Unsupported);
    ar.Run(1.0f);
    EXPECT_FALSE(ar.occlusion.DepthSupport());
    EXPECT_THAT(ar.Cast(Center, RaycastTarget::Depth), IsEmpty());
}

TEST(SimulatedPhone, TakesAMomentToTrackAndToRecoverFromALossOrAPause) {
    SimulatedPhone phone(TableRoom());
    ArScene ar(&phone);
    std::vector<SessionState> states;
    // Subscribed before the first step, or the early states would be missed.
    const Subscription listening = Session::Current()->StateChanged.Subscribe([&](auto s) { states.push_back(s); });
    ar.Run(1.0f);
    EXPECT_THAT(states, ElementsAre(SessionState::CheckingAvailability, SessionState::Ready, SessionState::Initializing,
                                    SessionState::Tracking));

    const Vector3 lostAt = ar.rig.camera.Object().Position();
    phone.SetTrackingLost(true);
    // Moves the phone by 1 m while it is lost; the camera must stay where tracking ended and catch
    // up only after relocalizing.
    phone.SetStance({{1.0f, 1.4f, 0.0f}});
    ar.Run(0.5f);
    EXPECT_THAT(ar.rig.camera.Object().Position(), IsNear(lostAt));
    EXPECT_FALSE(ar.occlusion.TryAcquireRawDepth());

    phone.SetTrackingLost(false);
    ar.Step();
    EXPECT_EQ(Session::Reason(), NotTrackingReason::Relocalizing);
    ar.Run(0.5f);
    EXPECT_THAT(ar.rig.camera.Object().Position(), IsNear(phone.Stance().position));

    // No step runs between pausing and resuming, yet even so short a pause has to cost the
    // tracking.
    ar.scene.SetPaused(true);
    ar.scene.SetPaused(false);
    ar.Step();
    EXPECT_FALSE(Session::IsTracking());
}

TEST(SimulatedPhone, FindsATableAsOverlappingPlanesThatSpillAndAreThenSubsumed) {
    SimulatedPhone phone(TableRoom());
    ArScene ar(&phone);
    std::vector<Plane*> successors;
    const Subscription listening = ar.rig.planes.PlanesChanged.Subscribe([&](const Changes<Plane>& changes) {
        // The successor is read while the removed plane is at hand. Later these pointers are
        // compared only by address, since a successor may itself have been removed by then.
        for (const Plane* plane : changes.removed) successors.push_back(plane->SubsumedBy());
    });

    ar.Run(5.0f);
    const std::vector<Hit> hits = ar.Cast(Center, RaycastTarget::PlanePolygons);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_NEAR(hits[0].pose.position.y, TableHeight, 0.015f);
    // The phone looks down from 1.4 m and the nearest hit comes first, so the first of two
    // overlapping planes is the higher one.
    EXPECT_GT(hits[0].pose.position.y, hits[1].pose.position.y);
    EXPECT_NEAR(hits[1].pose.position.y, TableHeight, 0.015f);

    ar.Run(8.0f);
    ASSERT_EQ(TablePlanes(ar).size(), 1u);
    EXPECT_THAT(successors, testing::Contains(TablePlanes(ar)[0]));
    // The table is 1.4 m wide, so the plane reaches at least 5 cm past it in total.
    EXPECT_GT(TablePlanes(ar)[0]->Size().x, 1.45f);
    for (const Plane* plane : ar.rig.planes.Planes()) {
        EXPECT_TRUE(plane->IsHorizontal()) << "walls were not asked for";
        for (const Vector2& corner : plane->Boundary()) {
            // Boundary corners are in the plane's own coordinates and have to be turned into world
            // points first. The phone stands at z = 0 and looks towards larger z.
            EXPECT_GT(plane->Object().TransformPoint(AtHeight(corner, 0.0f)).z, 0.5f)
                << "the camera has not looked there";
        }
    }
}

TEST(SimulatedPhone, AnchorsArePendingAtFirstAndFollowACorrectedMapAsPlanesDo) {
    SimulatedPhone phone(TableRoom());
    ArScene ar(&phone);
    ar.Run(3.0f);
    Plane& table = *TablePlanes(ar).at(0);
    const Pose pose{{0.0f, TableHeight, 1.0f}};
    const Anchor& anchor = ar.rig.originObject.GetComponent<AnchorManager>()->AttachAnchor(table, pose);
    ar.Step();
    EXPECT_TRUE(anchor.IsPending());
    ar.Run(0.5f);
    EXPECT_EQ(anchor.State(), TrackingState::Tracking);

    // Taken before the drift. The camera moves with the map, so the anchor must keep its place as
    // seen from the camera, though its world position changes.
    const Vector3 seenAt = ar.rig.camera.Object().InverseTransformPoint(pose.position);
    phone.Drift({0.2f, 0.1f, 0.0f}, 90.0f);
    ar.Step();
    // Turning (0, 0.75, 1) by 90 degrees about the vertical axis gives (1, 0.75, 0), and the shift
    // then makes it (1.2, 0.85, 0).
    EXPECT_THAT(anchor.Object().Position(), IsNear(Vector3(1.2f, TableHeight + 0.1f, 0.0f)));
    EXPECT_THAT(ar.rig.camera.Object().InverseTransformPoint(anchor.Object().Position()), IsNear(seenAt));
    EXPECT_NEAR(table.Object().Position().y, TableHeight + 0.1f, 0.015f);
}

TEST(SimulatedPhone, DepthLiesOnTheScreenByItsDisplayMatrixInBothOrientations) {
    for (const Vector2Int& screen : {Vector2Int(1280, 720), Vector2Int(720, 1280), Vector2Int(900, 900)}) {
        SimulatedPhone phone(TableRoom());
        phone.SetStance({{0.5f, 1.4f, 0.0f}, 15.0f, 30.0f});
        ArScene ar(&phone, screen);
        ar.Run(1.5f);

        int agreeing = 0;
        for (int i = 0; i < 100; ++i) {
            // Centres of a 10 by 10 grid; the integer division picks the row. For i = 37 the point
            // is (0.75, 0.35).
            const Vector2 viewport = (Vector2(i % 10, i / 10) + 0.5f) / 10.0f;
            const auto truth = phone.Shape().TryHit(ar.rig.camera.ScreenPointToRay(viewport * ScreenSize()));
            const auto measured = ar.TryUnproject(viewport);
            // The truth comes from the room's shape along the same ray. The error may be 3% of the
            // distance, so 6 cm at 2 m, and a point without depth counts as not agreeing.
            agreeing += measured && Distance(*measured, truth.value().point) < 0.03f * truth->distance;
        }
        // Holes and edges spoil some points, so not all 100 have to agree.
        EXPECT_GE(agreeing, 85) << screen.x << "x" << screen.y;
    }
}

TEST(SimulatedPhone, DepthIsLateHoledAndDoubtfulAtEdgesAndRepeatsWhateverWasAskedBefore) {
    std::vector<std::vector<std::uint8_t>> runs;
    // Both runs simulate the same 60 frames and differ only in whether depth is asked for on the
    // way. Asking must not alter the simulated noise, so the last images have to match byte for
    // byte.
    for (const bool asksEveryFrame : {false, true}) {
        SimulatedPhone phone(TableRoom());
        ArScene ar(&phone);
        for (int frame = 0; frame < 60; ++frame) {
            ar.Step();
            if (asksEveryFrame) std::ignore = ar.occlusion.TryAcquireOccludingDepth();
        }
        const CpuImage depth = ar.occlusion.TryAcquireRawDepth().value();
        const CpuImage confidence = ar.occlusion.TryAcquireConfidence().value();
        runs.emplace_back(depth.bytes.begin(), depth.bytes.end());
        EXPECT_GT(depth.rowStride, depth.width * depth.pixelStride);
        EXPECT_LT(depth.timestamp, Session::Current()->Frame().timestamp);

        int holes = 0;
        int doubtful = 0;
        for (int i = 0; i < confidence.width * confidence.height; ++i) {
            // Rows may be padded, so the row number is multiplied by the stride and not by the
            // width. With a width of 160 and a stride of 192, for instance, i = 170 lies at 192 +
            // 10 = 202.
            const int value = confidence.bytes[i / confidence.width * confidence.rowStride + i % confidence.width];
            holes += value == 0;
            doubtful += value > 0 && value < 128;
        }
        // The upper bounds matter as well: an image that is mostly holes or doubt would be no use.
        EXPECT_THAT(holes, testing::AllOf(testing::Gt(100), testing::Lt(1500)));
        EXPECT_THAT(doubtful, testing::AllOf(testing::Gt(100), testing::Lt(1500)));
    }
    EXPECT_TRUE(runs[0] == runs[1]);
}

TEST(SimulatedPhone, WithoutDepthItStillHasFeaturePointsOnTheRoom) {
    Room room = TableRoom();
    // Turned away from the table and looking 60 degrees down, the phone sees the floor about 0.8 m
    // ahead, which is why the points must lie near y = 0.
    room.phone = {.start = {.yaw = 180.0f, .pitch = 60.0f}, .hasDepth = false};
    SimulatedPhone phone(room);
    ArScene ar(&phone);
    auto& clouds = ar.rig.originObject.AddComponent<PointCloudManager>();
    ar.Run(1.5f);

    EXPECT_EQ(ar.occlusion.DepthSupport(), Support::Unsupported);
    EXPECT_FALSE(ar.occlusion.TryAcquireRawDepth());
    EXPECT_THAT(ar.Cast(Center, RaycastTarget::Depth), IsEmpty());
    const PointCloud& cloud = clouds.Clouds().front();
    EXPECT_GT(cloud.positions.size(), 100u);
    for (const Vector3& point : cloud.positions) EXPECT_NEAR(point.y, 0.0f, 0.03f);
}

TEST(SimulatedPhone, TracksAListedPosterOnlyWhileItIsNearAndInView) {
    SimulatedPhone phone(TableRoom());
    ArScene ar(&phone);
    ar.rig.originObject.GetComponent<TrackedImageManager>()->library.images = {{"Map"}};
    // Gives the phone time to notice its new view, then returns the tracked image in the scene, or
    // null if there is none.
    const auto look = [&](float z, float yaw) {
        phone.SetStance({{0.0f, 1.4f, z}, yaw, 0.0f});
        ar.Run(1.5f);
        return ar.scene.Find<TrackedImage>();
    };

    // The poster is in view but 3 m away, which is too far to be found; from z = 2 it is 1 m away.
    EXPECT_EQ(look(0.0f, 0.0f), nullptr);
    const TrackedImage* image = look(2.0f, 0.0f);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->State(), TrackingState::Tracking);
    EXPECT_THAT(image->Object().Position(), IsNear(Vector3(0.0f, 1.4f, 3.0f)));
    // The image's up axis is the poster's normal, which points from the wall into the room.
    EXPECT_THAT(image->Object().Up(), IsNear(Axis::Back));
    EXPECT_THAT(image->Object().Right(), IsNear(Axis::Right));
    EXPECT_EQ(look(2.0f, 90.0f)->State(), TrackingState::Limited);

    // Taking the poster off the list removes its tracked image, even though the phone faces it
    // again.
    ar.rig.originObject.GetComponent<TrackedImageManager>()->library = {};
    EXPECT_EQ(look(2.0f, 0.0f), nullptr);
}

TEST(PhoneCarrier, WalksLevelWhereThePhoneLooksAndStopsShortOfAWall) {
    SimulatedPhone phone(TableRoom());
    phone.SetStance({.yaw = 90.0f});
    ArScene ar(&phone);
    ar.rig.sessionObject.AddComponent<PhoneCarrier>(phone);
    // The key is never released, so it stays held through the whole run, which is long enough to
    // reach the wall at x = 3.
    ar.scene.Input().Push(KeyChange{Key::W, true});
    ar.Run(10.0f);
    EXPECT_THAT(phone.Stance().position, IsNear(Vector3(3.0f - PhoneCarrier::Clearance, 1.4f, 0.0f), 0.03f));
}

}  // namespace
}  // namespace ar
