/*
 * Runs a scanner from end to end in a made-up room: tests move the camera pose or the anchors in
 * `provider`, let frames pass, then read the scanner's answers, its notices and the log. Two
 * instances of one scripted source serve as precise depth and sparse points. Both are shared with
 * the scanner, so a test can change what it sees in the middle of a scan. Pose, map and notices
 * carry over from step to step within a test, so the order of the steps matters. The last test
 * needs no session and checks the bindings of holders to levels alone.
 */
#include "ar/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/core/texts/StatusMessages.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/interaction/ObjectManipulator.h"
#include "omvira/scan/MapFrame.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "omvira/scan/sources/IScanFrameSource.h"
#include "omvira/scan/sources/IScanSourceDiagnostics.h"
#include "omvira/scanner/RoomScanText.h"
#include "omvira/scanner/RoomScanner.h"
#include "omvira/scanner/SurfaceBindings.h"
#include "omvira/scanner/view/ContactDepthView.h"
#include "support/BoxRoom.h"
#include "support/WiredSession.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Sees a `BoxRoom` through the camera.
struct ScriptedSource final : IScanFrameSource, IScanSourceDiagnostics {
    BoxRoom room;
    bool isPrecise = true;
    bool isAvailable = true;
    bool isOpen = false;
    int reads = 0;
    MappingState mapping = MappingState::Verified;
    float confidentRatio = 1.0f;

    [[nodiscard]] bool IsPrecise() const override { return isPrecise; }
    [[nodiscard]] bool IsAvailable() const override { return isAvailable; }
    void Begin() override { isOpen = true; }
    void End() override { isOpen = false; }
    // Computes the frame from the main camera's position, yaw and pitch at the moment of the call,
    // so moving the camera is enough to change the view; roll is left out. It succeeds whether or
    // not the source is open. `reads` counts the calls, which tells a frame that was never asked
    // for from one that did not reach the map.
    bool TryReadFrame(ScanFrame& frame) override {
        const SceneObject& camera = Camera::Main()->Object();
        frame = room.See(camera.Position(), EulerAngles(camera.Rotation()).y, EulerAngles(camera.Rotation()).x);
        ++reads;
        return true;
    }

    [[nodiscard]] MappingState Mapping() const override { return mapping; }
    [[nodiscard]] float DepthLagMs() const override { return 0.0f; }
    [[nodiscard]] int DepthWidth() const override { return BoxRoom::Columns; }
    [[nodiscard]] int DepthHeight() const override { return BoxRoom::Rows; }
    [[nodiscard]] float ConfidentRatio() const override { return confidentRatio; }
    [[nodiscard]] float CaptureMs() const override { return 0.0f; }
    [[nodiscard]] float MappingError(int) const override { return 0.0f; }
};

/// The phone looks down at the floor, and at a low box 1.5 m ahead.
class RoomScannerTest : public WiredSession {
protected:
    // Pose and room are set before the session starts, so its first frames already see them. The
    // box is centred 1.8 m ahead and 0.6 m deep, which puts its near face at 1.8 - 0.3 = 1.5 m and
    // its top 0.5 m above its base.
    RoomScannerTest() {
        provider.frame.pose.rotation = Euler(40.0f, 0.0f, 0.0f);
        depth->room.AddBox({0.0f, 1.8f}, {0.8f, 0.5f, 0.6f});
        points->isPrecise = false;
        StartOnPhone();
        scanner = manager->RoomScanner();
        scanner->UseHost({.camera = manager->ARCamera(), .preciseSource = depth, .sparseSource = points});
        subscriptions += scanner->Notification.Subscribe([this](const std::string& text) { notices.push_back(text); });
    }

    // Leaves a finished model behind. The notices of this scan are dropped last, after the frames
    // that follow its end, so a test that compares `notices` later sees only what it caused
    // itself.
    void Scan() {
        scanner->StartScan();
        RunSeconds(6.0f);
        scanner->FinishScan();
        RunFrames();
        notices.clear();
    }

    /// How many frames reach the map while the phone moves at these speeds, per second.
    int FramesWhileMoving(float meters, float degrees, float seconds = 1.0f) {
        // The result is a difference because the map's count goes on from earlier calls. The pose
        // is not put back either: 0.5 m/s for one second leaves x 0.5 m further for the next call.
        const int before = scanner->Map().FramesIntegrated();
        for (int i = 0; i < RoundToInt(seconds / FrameSeconds); ++i) {
            provider.frame.pose.position.x += meters * FrameSeconds;
            // The yaw is multiplied from the left, so it turns about the world's up axis and the
            // 40° downward tilt stays as it is.
            provider.frame.pose.rotation = YawRotation(degrees * FrameSeconds) * provider.frame.pose.rotation;
            RunFrames();
        }
        return scanner->Map().FramesIntegrated() - before;
    }

    void MoveMapFrame(const Vector3& offset) {
        // Shifts the anchors but not the camera, so the map frame jumps while the phone stands
        // still.
        for (ar::AnchorData& anchor : provider.anchors) anchor.pose.position += offset;
        RunFrames();
    }

    std::shared_ptr<ScriptedSource> depth = std::make_shared<ScriptedSource>();
    std::shared_ptr<ScriptedSource> points = std::make_shared<ScriptedSource>();
    RoomScanner* scanner = nullptr;
};

// No frame runs between the start and the end of the scan, so it ends without a model, and the
// queries below must cope with that.
TEST_F(RoomScannerTest, CommandsOutOfTurnAndQueriesWithoutAModelDoNothing) {
    std::vector<bool> changes;
    subscriptions += scanner->ScanningChanged.Subscribe([&](bool isScanning) { changes.push_back(isScanning); });
    scanner->FinishScan();
    scanner->Reverify();
    depth->isAvailable = points->isAvailable = false;
    scanner->StartScan();
    depth->isAvailable = true;
    scanner->StartScan();
    scanner->StartScan();
    scanner->FinishScan();

    // Three calls of StartScan give a single `true`: the first finds no source available, and the
    // third comes while a scan is already running.
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_THAT(notices, ElementsAre(RoomScanText::NoSurfaces, RoomScanText::NoSurfaces));
    EXPECT_FALSE(depth->isOpen || scanner->IsVerifying() || scanner->HasModel());
    // A missing floor is reported as NaN, which is unequal even to itself, so this needs isnan and
    // not a comparison.
    EXPECT_TRUE(std::isnan(scanner->FloorHeight()));
    EXPECT_FALSE(scanner->TryGetFloorOutline());
    EXPECT_FALSE(scanner->TryGetHit(Vector2(640.0f, 360.0f)));
}

TEST_F(RoomScannerTest, TakesFramesByTheCamerasMotionAndThePhonesWarmth) {
    scanner->StartScan();
    // A phone at rest gives six frames in the first second and two in the next, so motion is what
    // raises the rate afterwards.
    EXPECT_EQ(FramesWhileMoving(0.0f, 0.0f), 6) << "the first six are keyframes";
    EXPECT_EQ(FramesWhileMoving(0.0f, 0.0f), 2);
    EXPECT_GE(FramesWhileMoving(0.5f, 0.0f), 7);
    EXPECT_GE(FramesWhileMoving(0.0f, 59.0f), 7);

    // Turning at 61° per second, walking at 1.6 m/s and lost tracking each stop the intake, while
    // 59° per second still passed above. Comparing `reads` shows that the source is not even
    // asked, which a count of map frames could not show.
    const int reads = depth->reads;
    FramesWhileMoving(0.0f, -61.0f);
    FramesWhileMoving(-1.6f, 0.0f);
    provider.frame.notTracking = ar::NotTrackingReason::TooFewFeatures;
    FramesWhileMoving(0.5f, 0.0f);
    EXPECT_EQ(depth->reads, reads);

    provider.frame.notTracking = ar::NotTrackingReason::None;
    // At thermal status 2 the walk that gave at least seven frames gives four: the scan slows down
    // but goes on.
    scanner->SetThermalReader([] { return 2; });
    EXPECT_EQ(FramesWhileMoving(0.5f, 0.0f), 4);

    // The walk so far ended near x = -0.1, so this puts the phone more than 10 m from where the
    // scan began. Out there no frame is taken, and the user is told so.
    provider.frame.pose.position.x = 10.5f;
    EXPECT_EQ(FramesWhileMoving(0.5f, 0.0f), 0);
    EXPECT_THAT(notices, ElementsAre(RoomScanText::PhoneWarm, RoomScanText::TooFar));

    // A hot phone ends the scan, and says why after the scan's own notice.
    notices.clear();
    scanner->SetThermalReader([] { return 3; });
    RunFrames();
    EXPECT_FALSE(scanner->IsScanning());
    EXPECT_THAT(notices, ElementsAre(testing::StartsWith("Scan finished: "), RoomScanText::PhoneHot));
    EXPECT_EQ(log.Count("Scan: the phone is hot (thermal status 3); the scan ends."), 1);
}

TEST_F(RoomScannerTest, TroubleWithDepthIsToldOnceAndTheScanGoesOn) {
    // A low share of confident depth has to last before it is reported: nothing is said at 4.9 s,
    // and the shiny floor is named by 5.9 s.
    depth->confidentRatio = 0.1f;
    scanner->StartScan();
    RunSeconds(4.9f);
    EXPECT_THAT(notices, IsEmpty());
    RunSeconds(1.0f);
    ASSERT_TRUE(scanner->HasModel());

    // A changed mapping makes the collected geometry worthless, so the model is dropped in the
    // middle of the scan, which itself keeps running.
    depth->MappingChanged.Raise();
    RunFrames();
    EXPECT_FALSE(scanner->HasModel());
    RunSeconds(2.0f);

    // With precise depth gone, the scan moves to the other source: `points` opens, `depth` closes,
    // and a model exists without the user starting again.
    depth->isAvailable = false;
    depth->mapping = MappingState::Unverifiable;
    RunSeconds(1.0f);
    // Each trouble appears once, in the order in which it arose.
    EXPECT_THAT(notices,
                ElementsAre(RoomScanText::ShinyFloor, RoomScanText::DepthRecalibrated, RoomScanText::DepthUnusable));
    EXPECT_TRUE(scanner->HasModel() && points->isOpen && !depth->isOpen);
    EXPECT_FALSE(scanner->Progress().isPrecise || scanner->Map().PriorsNeedConfirmation());
}

TEST_F(RoomScannerTest, ASecondScanKeepsTheModelAndDoesNotOpenWithTheFirstOnesStall) {
    Scan();
    const float area = scanner->Progress().surfaceArea;
    // The idle half minute is longer than the 20 s stall that counts as complete. If the first
    // scan's clock went on, the second would open with LooksComplete; instead it takes 21 s of its
    // own without growth.
    RunSeconds(30.0f);
    scanner->StartScan();
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_NEAR(scanner->Progress().surfaceArea, area, 0.05f);

    RunSeconds(21.0f);
    EXPECT_THAT(notices, ElementsAre(RoomScanText::LooksComplete));
}

TEST_F(RoomScannerTest, ObstaclesAndWallsFollowTheMapFrameAndAResetWhileNoScanRuns) {
    provider.AddPlane({{0.0f, 1.0f, 4.0f}, Euler(-90.0f, 0.0f, 0.0f)}, ar::PlaneAlignment::Vertical);
    Scan();
    // Box and wall are copied, not referenced, so the comparisons after the move are made against
    // the old values.
    const ObstacleVolume box = scanner->Obstacles().at(0);
    const WallSegment wall = scanner->Walls().at(0);
    // A wall's end is a point on the floor plan, so its `y` holds the world's z, here the 4 m of
    // the plane. The shift by 0.05 m in z therefore shows up in `y` below.
    EXPECT_NEAR(wall.a.y, 4.0f, 0.01f);

    MoveMapFrame({0.0f, 0.0f, 0.05f});
    EXPECT_THAT(scanner->Obstacles().at(0).pose.position, IsNear(box.pose.position + Axis::Forward * 0.05f));
    EXPECT_THAT(scanner->Walls().at(0).a, IsNear(wall.a + Vector2(0.0f, 0.05f)));

    // Subscribed only after the map frame has moved, so the two changes counted come from the
    // reset alone.
    int changes = 0;
    subscriptions += scanner->ObstaclesChanged.Subscribe([&] { ++changes; });
    subscriptions += scanner->WallsChanged.Subscribe([&] { ++changes; });
    scanner->ResetScan();
    EXPECT_THAT(scanner->Obstacles(), IsEmpty());
    EXPECT_THAT(scanner->Walls(), IsEmpty());
    EXPECT_EQ(scanner->Progress(), RoomScanProgress{});
    EXPECT_EQ(changes, 2);
}

TEST_F(RoomScannerTest, ASmallJumpPausesTheScanAndALargeOneVerifiesAModel) {
    scanner->StartScan();
    // The same 15 cm jump is used twice. Here there is no model to check yet, so the scan takes
    // its frames as usual; further down, with a model, it starts a verification.
    MoveMapFrame({0.15f, 0.0f, 0.0f});
    EXPECT_FALSE(scanner->IsVerifying());
    EXPECT_EQ(FramesWhileMoving(0.5f, 0.0f), 8) << "without a model it does nothing";

    // A jump of 5 cm is too small for a verification but still pauses the intake: no frame in the
    // first 0.45 s, then frames again within the next second.
    MoveMapFrame({0.05f, 0.0f, 0.0f});
    EXPECT_EQ(FramesWhileMoving(0.5f, 0.0f, 0.45f), 0);
    EXPECT_GT(FramesWhileMoving(0.5f, 0.0f), 0);

    // Without tracking the verification gets nothing to compare, so it has to give up by itself.
    // It still runs after 3.9 s and ends a tenth of a second later with the verdict Unknown.
    provider.frame.notTracking = ar::NotTrackingReason::TooFewFeatures;
    MoveMapFrame({0.15f, 0.0f, 0.0f});
    RunSeconds(3.9f);
    EXPECT_TRUE(scanner->IsVerifying());
    RunSeconds(0.1f);
    EXPECT_FALSE(scanner->IsVerifying());
    EXPECT_EQ(log.Count("Scan check: Unknown"), 1);
}

TEST_F(RoomScannerTest, AVerificationShiftsTheModelWithItsContentOrReportsItAsMoved) {
    Scan();
    const OmviraObject& crate = PlaceAt({0.0f, 0.0f, 1.0f});
    const auto verifyWithTheRoomAt = [&](float height) {
        // Raises the floor and the box together, as if the whole room stood higher than the model
        // says.
        depth->room.floorHeight = depth->room.boxes[0].pose.position.y = height;
        scanner->Reverify();
        RunSeconds(2.5f);
        EXPECT_FALSE(scanner->IsVerifying() || depth->isOpen);
    };

    // Four centimetres are corrected silently: floor, obstacle and placed crate all move up
    // together, so the crate keeps standing on the floor, and only the log mentions it.
    verifyWithTheRoomAt(0.04f);
    EXPECT_EQ(log.Count("cm off in height and was moved."), 1);
    EXPECT_NEAR(scanner->FloorHeight(), 0.04f, 0.005f);
    EXPECT_NEAR(scanner->Obstacles().at(0).pose.position.y, 0.04f, 0.005f);
    EXPECT_NEAR(crate.Object().Position().y, 0.04f, 0.005f);
    EXPECT_THAT(notices, IsEmpty());

    // The model already stands at 0.04 m, so the room is now 0.10 m off, not 0.14 m. That is too
    // much to correct: the heights stay, and the user is told instead.
    verifyWithTheRoomAt(0.14f);
    EXPECT_NEAR(scanner->FloorHeight(), 0.04f, 0.005f);
    EXPECT_THAT(notices, ElementsAre(RoomScanText::ScanMoved));
}

TEST_F(RoomScannerTest, TheFrameStartsOnTheLowestPlaneAndIsAnchoredToTheFloors) {
    // The lowest plane of all, at -0.5 m, faces down and must not become the floor. Of the two
    // that face up, the one at 0.01 m is lower than the one at 0.9 m, so map height 0 lies at 0.01
    // m in the world.
    provider.AddPlane({{0.0f, 0.9f, -9.0f}}, ar::PlaneAlignment::HorizontalUp);
    provider.AddPlane({{0.0f, -0.5f, 9.0f}}, ar::PlaneAlignment::HorizontalDown);
    provider.AddPlane({{0.0f, 0.01f, 2.0f}}, ar::PlaneAlignment::HorizontalUp);
    RunFrames();
    Scan();

    EXPECT_NEAR(scanner->Frame().ToWorldHeight(0.0f), 0.01f, 1e-4f);
    ASSERT_TRUE(scanner->Frame().HasFloorAnchor());
    EXPECT_NEAR(provider.anchors.back().pose.position.y, 0.01f, 1e-4f);
}

TEST_F(RoomScannerTest, OnlyTrackedPlanesThatFaceUpGivePriorsAndTheLogListsTheirLevels) {
    provider.AddPlane({{0.0f, 0.0f, 2.0f}}, ar::PlaneAlignment::HorizontalUp);
    provider.AddPlane({{0.0f, 0.9f, -9.0f}}, ar::PlaneAlignment::HorizontalUp);
    provider.AddPlane({{0.0f, 1.2f, 9.0f}}, ar::PlaneAlignment::HorizontalDown);
    RunFrames();
    scanner->StartScan();
    RunSeconds(2.1f);
    // Sums over all levels within 5 cm of the height, so the check does not depend on which level
    // took the plane or on its exact height.
    const auto planeAreaAt = [&](float height) {
        float area = 0.0f;
        for (const auto& level : scanner->Map().Levels()) {
            if (std::abs(level->Height() - height) < 0.05f) area += level->PlaneArea();
        }
        return area;
    };
    EXPECT_GT(planeAreaAt(0.9f), 0.0f);
    EXPECT_EQ(planeAreaAt(1.2f), 0.0f);
    // The plane at 0.9 m lies 9 m behind the camera, so no depth point supports it: its level
    // shows 0.00 m2 of its own and stays unconfirmed.
    EXPECT_EQ(log.Count("m2 plane 0.000 floor | 0.900m 0.00m2 plane 0.900 unconfirmed"), 1);

    // A plane that is no longer fully tracked loses its say: within 0.6 s its area is gone from
    // the level.
    provider.planes[1].state = ar::TrackingState::Limited;
    ++provider.planes[1].revision;
    RunSeconds(0.6f);
    EXPECT_EQ(planeAreaAt(0.9f), 0.0f);
}

TEST_F(RoomScannerTest, ADragTakesTheHolderToAnotherLevelAndAResetUnbindsItUntilTheNextScanEnds) {
    Scan();
    OmviraObject& crate = PlaceAt({0.0f, 0.0f, 1.0f});
    // Kept as a number, because the holder's level changes with the drag.
    const int floorId = crate.Holder()->LevelId();
    // Drags the crate from the floor onto the box top. Lowering it by 0.2 m afterwards still
    // leaves it at 0.5 m and not inside the box.
    Drag(OnScreen({0.0f, 0.1f, 1.0f}), OnScreen({0.0f, 0.5f, 1.8f}));
    crate.Manipulator()->Raise(-0.2f);
    EXPECT_THAT(crate.Object().Position(), IsNear(Vector3(0.0f, 0.5f, 1.8f), 0.02f));
    EXPECT_NE(crate.Holder()->LevelId(), floorId);

    // The reset takes away the surface but not the holder. The next finished scan binds the same
    // holder again, so the count stays at one.
    scanner->ResetScan();
    EXPECT_FALSE(crate.HasSurface());
    Scan();
    EXPECT_TRUE(crate.HasSurface());
    EXPECT_EQ(scanner->HolderCount(), 1);

    manager->ClearPlacedObjects();
    RunFrames();
    EXPECT_EQ(scanner->HolderCount(), 0);
}

TEST_F(RoomScannerTest, WithAModelTheManagerCountsItsSurfacesHangsWallsOnAnchorsAndChecksItAfterALongLoss) {
    Scan();
    RunSeconds(0.25f);
    EXPECT_EQ(manager->Status(), StatusMessages::TapToPlace) << "no AR plane, but scanned surfaces";

    // On the scanned floor the parent is itself the anchor holder and adds one scanner holder. The
    // wall parent hangs on an anchor of its own and adds none.
    const PlacementParent floor = manager->CreatePlacementParent({{0.0f, 0.0f, 1.0f}});
    const PlacementParent wall = manager->CreateWallPlacementParent({{0.0f, 1.0f, 3.0f}});
    EXPECT_EQ(scanner->HolderCount(), 1);
    EXPECT_EQ(floor.parent, floor.anchorHolder);
    ASSERT_NE(wall.anchorHolder, nullptr);
    EXPECT_EQ(wall.anchorHolder->Name(), "Anchor");

    const auto loseTracking = [&](float seconds) {
        provider.frame.notTracking = ar::NotTrackingReason::TooFewFeatures;
        RunSeconds(seconds);
        provider.frame.notTracking = ar::NotTrackingReason::None;
        RunFrames();
    };
    // Losing tracking for 1.9 s is forgiven, while 2 s starts a check of the model as soon as
    // tracking is back.
    loseTracking(1.9f);
    EXPECT_FALSE(scanner->IsVerifying());
    loseTracking(2.0f);
    EXPECT_TRUE(scanner->IsVerifying());
}

TEST_F(RoomScannerTest, ContactDepthPatchesOnlyWhatNeitherTheScanNorAWallHolds) {
    theme->surfaceDepthMaterial = Material::Create(std::make_shared<Shader>());
    theme->surfaceDepthShader = std::make_shared<Shader>();
    provider.AddPlane({{0.0f, 0.0f, 1.0f}}, ar::PlaneAlignment::HorizontalUp);
    provider.AddPlane({{0.0f, 1.0f, 3.0f}, Euler(-90.0f, 0.0f, 0.0f)}, ar::PlaneAlignment::Vertical);
    RunFrames();

    /// A contact patch reaches under its object's middle.
    const auto hasPatch = [&](const OmviraObject& placed) {
        const Vector3 at = placed.Object().Position();
        for (const MeshRenderer* step : scene->FindAll<MeshRenderer>()) {
            const SceneObject* group = step->Object().Parent();
            // Other depth writers use the name "Depth Write" too, so the name of the grandparent
            // decides. The name is compared first, so the parent is followed only for such steps.
            const bool isPatch = step->Enabled() && step->Object().Name() == "Depth Write" && group->Parent() &&
                                 group->Parent()->Name() == ContactDepthView::RootName;
            const Bounds patch = step->WorldBounds();
            if (isPatch && std::abs(at.x - patch.Center().x) < patch.Extents().x &&
                std::abs(at.z - patch.Center().z) < patch.Extents().z) {
                return true;
            }
        }
        return false;
    };

    const OmviraObject& crate = PlaceAt({0.0f, 0.0f, 1.0f});
    RunFrames();
    EXPECT_TRUE(hasPatch(crate)) << "on an AR plane";

    // From here on the scan holds the floor under the crate, so the patch it had on the AR plane
    // must disappear, although the crate was placed before the scan.
    Scan();
    const OmviraObject& onTheBox = PlaceAt({0.0f, 0.5f, 1.8f});
    manager->Interaction()->SelectPlaceable(1);
    const OmviraObject& clock = PlaceAt({0.0f, 1.0f, 3.0f});
    RunFrames();
    ASSERT_TRUE(clock.IsOnWall());
    // The height in the message tells the three apart: 0 for the crate, 0.5 for the one on the
    // box, 1 for the clock.
    for (const OmviraObject* placed : {&crate, &onTheBox, &clock}) {
        EXPECT_FALSE(hasPatch(*placed)) << placed->Object().Position().y;
    }
}

TEST(SurfaceBindings, AHolderFollowsItsLevelThroughAMergeAndStaysWhenItIsGone) {
    const Scene scene;
    RoomSurfaceMap map;
    const int from = map.EnsureLevel(0.5f).Id();
    const int into = map.EnsureLevel(0.7f).Id();
    SurfaceBindings bindings;
    const SurfaceHolder& holder = bindings.Create(SceneObject::Create("Root"), {{1.0f, 0.5f, 2.0f}}, from);

    // The holder starts at 0.5 m and is handed to the level at 0.7 m, so the first FollowHeights
    // lifts it there. Once the map is cleared there is no level to follow, and the second call
    // leaves it at 0.7 m without a surface.
    bindings.OnLevelMerged(from, into);
    bindings.FollowHeights(map);
    map.Clear();
    bindings.FollowHeights(map);
    EXPECT_THAT(holder.Object().Position(), IsNear(Vector3(1.0f, 0.7f, 2.0f)));
    EXPECT_FALSE(holder.HasSurface());
}

}  // namespace
}  // namespace omvira
