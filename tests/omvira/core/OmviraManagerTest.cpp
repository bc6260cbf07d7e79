#include "ar/Occlusion.h"
#include "ar/Plane.h"
#include "ar/PlaneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/core/RealWorldOcclusion.h"
#include "omvira/core/status/StatusMessageResolver.h"
#include "omvira/core/texts/StatusMessages.h"
#include "omvira/desktop/VirtualWall.h"
#include "omvira/scanner/RoomScanner.h"
#include "support/WiredSession.h"

namespace omvira {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Manager = WiredSession;

// An override beats what the device can do. With Auto, AR needs both a mobile device and a
// provider, and the log gives the reason only when a phone falls back to desktop.
TEST_F(Manager, PicksTheModeFromTheDeviceAndTheOverrideAndRunsOnlyThatRig) {
    using enum ModeOverride;
    const struct {
        bool isMobile;
        bool hasAR;
        ModeOverride modeOverride;
        OmviraMode mode;
        std::string line;
    } cases[] = {
        {false, true, Auto, OmviraMode::Desktop, "Running in Desktop mode."},
        {true, true, Auto, OmviraMode::AR, "Running in AR mode."},
        {true, false, Auto, OmviraMode::Desktop, "Running in Desktop mode (AR not supported on this device)."},
        {true, true, ForceDesktop, OmviraMode::Desktop, "Running in Desktop mode."},
        {true, false, ForceAR, OmviraMode::AR, "Running in AR mode."},
        {false, false, ForceAR, OmviraMode::AR, "Running in AR mode."},
    };
    for (const auto& test : cases) {
        // Names the row by its index when a check fails.
        SCOPED_TRACE(&test - cases);
        // A new recorder for each row, so that lines from earlier starts are not counted.
        const app::LogRecorder lines;
        device.isMobile = test.isMobile;
        hasProvider = test.hasAR;
        config->modeOverride = test.modeOverride;
        Start();

        EXPECT_EQ(manager->Mode(), test.mode);
        EXPECT_EQ(lines.Count("[Halvorn Omvira] " + test.line), 1);
        // The comparison with a bool expects one line or none: the warning belongs to AR forced on
        // a device that is not mobile.
        EXPECT_EQ(lines.Count("no AR provider is active"), !test.isMobile && test.modeOverride == ForceAR);
        // Exactly one camera may be found, which shows that the other mode's rig is not running.
        EXPECT_THAT(scene->FindAll<Camera>(), ElementsAre(manager->ActiveCamera()));
    }
}

TEST_F(Manager, WaitsForThePhonesAnswerAndThenGuidesTheUserStepByStep) {
    device.isMobile = true;
    provider.availability = ar::Support::Undecided;
    provider.frame.notTracking = ar::NotTrackingReason::Initializing;
    // Wake instead of Start leaves room to subscribe before the first status and the mode are
    // announced.
    Wake();
    std::vector<std::string> statuses;
    std::vector<OmviraMode> modes;
    subscriptions += manager->StatusChanged.Subscribe([&](const std::string& text) { statuses.push_back(text); });
    subscriptions += manager->ModeChanged.Subscribe([&](OmviraMode mode) { modes.push_back(mode); });

    // While the phone has not decided, no mode is chosen: there is no active camera and no session
    // line in the log.
    RunSeconds(2.0f);
    EXPECT_EQ(manager->ActiveCamera(), nullptr);
    EXPECT_EQ(log.Count("AR session:"), 0);

    provider.availability = ar::Support::Supported;
    RunSeconds(1.0f);
    provider.frame.notTracking = ar::NotTrackingReason::None;
    // A wall alone does not end the search for surfaces. The status moves on to TapToPlace only
    // after the floor plane that follows.
    provider.AddPlane({{0.0f, 1.0f, 6.0f}, Euler(-90.0f, 0.0f, 0.0f)}, ar::PlaneAlignment::Vertical);
    RunSeconds(1.0f);
    provider.AddPlane({{0.0f, 0.0f, 2.0f}}, ar::PlaneAlignment::HorizontalUp);
    RunSeconds(1.0f);
    PlaceAt({0.0f, 0.0f, 2.0f});
    RunSeconds(1.0f);
    // No frame runs after this, so the return to TapToPlace must be announced by the clearing
    // itself.
    manager->ClearPlacedObjects();

    using namespace StatusMessages;
    EXPECT_THAT(statuses, ElementsAre(Checking, MovePhone, ScanSurfaces, TapToPlace, TouchManipulate, TapToPlace));
    EXPECT_THAT(modes, ElementsAre(OmviraMode::AR));
    EXPECT_THAT(log.Lines(LogLevel::Info), Contains("[Halvorn Omvira] AR session: Initializing, reason: Initializing"));
    EXPECT_THAT(log.Lines(LogLevel::Info), Contains("[Halvorn Omvira] AR session: Tracking"));
}

TEST(StatusLine, TheMostUrgentAdviceWins) {
    using enum OmviraMode;
    using namespace StatusMessages;
    // The rows set several conditions at once to show which one wins. A scan outranks a placed
    // object, the fallback texts outrank it too, and on a normal desktop a placed object outranks
    // the camera feed.
    const std::pair<StatusContext, std::string_view> cases[] = {
        {{.mode = AR, .isScanning = true}, TrackingLostWhileScanning},
        {{.mode = AR, .isTracking = true, .placedCount = 1, .isScanning = true}, RoomScan},
        {{.mode = AR, .isTracking = true, .planeCount = 1, .placedCount = 1}, LookForImages},
        {{.mode = Desktop, .isFallback = true, .placedCount = 1, .isCameraFeedActive = true}, FallbackCamera},
        {{.mode = Desktop, .isFallback = true, .placedCount = 1}, Fallback},
        {{.mode = Desktop, .placedCount = 1, .isCameraFeedActive = true}, DesktopManipulate},
        {{.mode = Desktop, .isCameraFeedActive = true}, CameraPlace},
        {{.mode = Desktop}, DesktopPlace},
    };
    for (const auto& [context, text] : cases) EXPECT_EQ(StatusMessageResolver::Resolve(context), text);
}

TEST_F(Manager, RunsOnWithoutAConfigOrATheme) {
    config = nullptr;
    theme = nullptr;
    StartOnPhone();
    // The tap tries to place something although there is nothing to place. That may reach the log
    // but must not show the user a notice.
    Tap({640.0f, 360.0f});

    EXPECT_EQ(manager->Mode(), OmviraMode::AR);
    EXPECT_THAT(log.Lines(LogLevel::Error),
                Contains("[Halvorn Omvira] No config assigned to OmviraManager. Using an empty config."));
    EXPECT_EQ(log.Count("No placeable objects."), 1);
    EXPECT_EQ(log.Count("The theme has no room scan materials."), 1);
    EXPECT_THAT(notices, ElementsAre());
}

TEST_F(Manager, AWallPlaceableBringsVerticalPlanesAndTheVirtualWall) {
    // Wall detection is off in the config, so the vertical planes can come only from the placeable
    // that hangs on walls.
    config->detectWalls = false;
    Start();
    EXPECT_EQ(manager->PlaneManager()->requestedDetection, ar::PlaneDetection::HorizontalAndVertical);
    EXPECT_THAT(scene->Find<VirtualWall>()->Center(), IsNear(Vector3(0.0f, 1.25f, 2.0f)));

    // The last placeable is the one for walls, so the session's config must keep it at the end of
    // the list.
    config->placeables.pop_back();
    Start();
    EXPECT_EQ(manager->PlaneManager()->requestedDetection, ar::PlaneDetection::Horizontal);
    EXPECT_EQ(scene->Find<VirtualWall>(), nullptr);
}

TEST_F(Manager, GivesTheScannerAndThePlanesTheirSettingsAndTellsOfARunningScan) {
    // Above the largest cell allowed, so the scanner is expected to cut it down to 1.
    config->gridCellSize = 3.0f;
    config->detectWalls = false;
    StartOnPhone();
    RoomScanner& scanner = *manager->RoomScanner();
    EXPECT_EQ(scanner.GridCellSize(), 1.0f);
    // The scanner follows the config's own switch, even when a wall placeable makes the plane
    // manager look for vertical planes.
    EXPECT_FALSE(scanner.DetectWalls());

    // Set before the plane is added, because the plane's renderer is made from this template.
    manager->PlaneManager()->planeTemplate.fill = Material::Create(std::make_shared<Shader>());
    provider.AddPlane({{0.0f, 0.0f, 2.0f}}, ar::PlaneAlignment::HorizontalUp);
    RunFrames();
    const auto& grid = *manager->PlaneManager()->Planes().at(0)->Object().GetComponent<MeshRenderer>();
    ASSERT_EQ(grid.overrides.Entries().size(), 1u) << "the grid keeps the material's own cells";
    // The cell size belongs in the renderer's overrides, which leaves the shared material as it
    // was.
    EXPECT_THAT(std::get<Vector4>(grid.overrides.Entries().at(0).value), IsNear(Vector4(1.0f, 1.0f, 0.0f, 0.0f)));

    scanner.StartScan();
    RunSeconds(0.25f);
    EXPECT_EQ(manager->Status(), StatusMessages::RoomScan);
    // Losing tracking during the scan must replace the scan's own text, so the scan is left
    // running.
    provider.frame.notTracking = ar::NotTrackingReason::Initializing;
    RunSeconds(0.25f);
    EXPECT_EQ(manager->Status(), StatusMessages::TrackingLostWhileScanning);
}

TEST_F(Manager, KeepsTheScreenOnInARDuringAScanAndForThreeMinutesAfterEachGesture) {
    Start();
    EXPECT_FALSE(device.keepsAwake);

    StartOnPhone();
    // Starting counts like a gesture: at 179 s the three minutes are not over, at 181 s they are.
    RunSeconds(179.0f);
    EXPECT_TRUE(device.keepsAwake);
    RunSeconds(2.0f);
    EXPECT_FALSE(device.keepsAwake);

    // The time has already run out, so only the scan can keep the screen on. Finishing it does not
    // begin another three minutes, unlike the tap further down.
    manager->RoomScanner()->StartScan();
    RunSeconds(0.25f);
    EXPECT_TRUE(device.keepsAwake);
    manager->RoomScanner()->FinishScan();
    RunSeconds(0.25f);
    EXPECT_FALSE(device.keepsAwake);

    Tap({640.0f, 360.0f});
    RunSeconds(0.25f);
    EXPECT_TRUE(device.keepsAwake);
    // Switching the manager off lets the screen sleep at once, without waiting for a frame or for
    // the time to run out.
    manager->SetEnabled(false);
    EXPECT_FALSE(device.keepsAwake);
}

TEST_F(Manager, SwitchesOcclusionOffOnlyWhenThePhoneSaysInTimeThatItHasNoDepth) {
    // The limit lies between the two delays: an answer after 9 s still switches occlusion off, one
    // after 10.5 s comes too late and leaves it on.
    for (const auto& [answerAfter, staysOn] : {std::pair(9.0f, false), std::pair(10.5f, true)}) {
        provider.depthSupport = ar::Support::Undecided;
        StartOnPhone();
        RunSeconds(answerAfter);
        provider.depthSupport = ar::Support::Unsupported;
        RunSeconds(0.5f);

        EXPECT_EQ(manager->OcclusionManager()->Enabled(), staysOn);
        EXPECT_EQ(log.Count("This phone has no ARCore Depth, so real-world occlusion is off."), 1);
    }
    // With nothing in the first argument, the second decides between a firm yes and no answer yet.
    EXPECT_EQ(RealWorldOcclusion::IsUnsupported(std::nullopt, true), true);
    EXPECT_EQ(RealWorldOcclusion::IsUnsupported(std::nullopt, false), std::nullopt);
}

TEST_F(Manager, ContentInARFollowsAnAnchorThatGoesWithIt) {
    provider.AddPlane({{0.0f, 0.0f, 2.0f}}, ar::PlaneAlignment::HorizontalUp);
    StartOnPhone();
    OmviraObject& crate = PlaceAt({0.5f, 0.0f, 2.0f});
    const Ref anchor = crate.Object().Parent();
    EXPECT_EQ(anchor->Name(), "Anchor");

    RunFrames();
    // Moves the anchor on the provider's side, as a phone does when it corrects its map. The crate
    // is a child of the scene's anchor, so the next frame has to carry it from 0.5 to 0.6.
    provider.anchors.at(0).pose.position.x += 0.1f;
    RunFrames();
    EXPECT_THAT(crate.Object().Position(), IsNear(Vector3(0.6f, 0.0f, 2.0f), 0.001f));

    manager->ClearPlacedObjects();
    // The frame lets the destruction take effect before the Ref is read.
    RunFrames();
    EXPECT_FALSE(anchor);
}

}  // namespace
}  // namespace omvira
