/*
 * Picks AR or desktop at start, switches the matching scene objects on, and then keeps status,
 * contact depth and keep-awake current. `Awake` wires the parts with both rigs off, `Start` runs
 * `StartUp`, and that ends in `ApplyMode`; until then the mode is undetermined and there is no
 * active camera or surface. Events from the registry and the scanner mostly set flags that
 * `Update` works off. Subscriptions live in two groups, one cleared in `OnDisable` and the other
 * in `OnDestroy`.
 */
#include "omvira/core/OmviraManager.h"

#include <utility>

#include <fmt/core.h>

#include "ar/AnchorManager.h"
#include "ar/CameraManager.h"
#include "ar/Origin.h"
#include "ar/PlaneManager.h"
#include "ar/Session.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "omvira/camera/CameraImageSwitch.h"
#include "omvira/camera/WebcamBackground.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/PlacedObjectRegistry.h"
#include "omvira/core/PlatformModeResolver.h"
#include "omvira/core/RealWorldOcclusion.h"
#include "omvira/core/config/ConfigValidator.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/status/StatusMessageResolver.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/desktop/DesktopPlacementSurface.h"
#include "omvira/desktop/VirtualGround.h"
#include "omvira/desktop/VirtualWall.h"
#include "omvira/hud/OmviraHUD.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/placement/ARPlacementSurface.h"
#include "omvira/placement/ARPlaneSurfaces.h"
#include "omvira/scanner/RoomScanner.h"
#include "omvira/scanner/SurfaceHolder.h"
#include "omvira/scanner/view/ContactDepthView.h"

namespace omvira {
namespace {

constexpr float VirtualWallDistance = 2.0f;  ///< metres, as are the next two
constexpr float VirtualWallWidth = 5.0f;
constexpr float VirtualWallHeight = 2.5f;

// Takes null, because parts of the wiring are optional, and leaves an object alone that is already
// in the wanted state.
void SetActive(SceneObject* object, bool isActive) {
    if (object && object->ActiveSelf() != isActive) object->SetActive(isActive);
}

}  // namespace

OmviraManager::OmviraManager() = default;
OmviraManager::~OmviraManager() = default;

OmviraHUD* OmviraManager::Hud() {
    // The result is kept once found; while there is none, each call searches again. `RegisterHud`
    // replaces whatever was found.
    if (!hud) hud = Object().GetComponentInChildren<OmviraHUD>(Lookup::IncludeInactive);
    return hud;
}

InteractionController* OmviraManager::Interaction() {
    if (!interaction) interaction = Object().GetComponent<InteractionController>();
    return interaction;
}

void OmviraManager::RegisterHud(OmviraHUD& value) {
    hud = &value;
}

// Null until `ApplyMode` has run, so callers have to expect that during start-up.
Camera* OmviraManager::ActiveCamera() const {
    if (mode == OmviraMode::Desktop) return wiring.desktopCamera;
    if (mode == OmviraMode::AR) return wiring.arCamera;
    return nullptr;
}

IPlacementSurface* OmviraManager::ActiveSurface() const {
    if (mode == OmviraMode::Desktop) return wiring.desktopSurface.Get();
    if (mode == OmviraMode::AR) return wiring.arSurface.Get();
    return nullptr;
}

bool OmviraManager::HasScannedRoom() const {
    return mode == OmviraMode::AR && roomScanner && roomScanner->HasModel();
}

void OmviraManager::SetPlanesVisible(bool visible) {
    // Remembered as well as passed on, because the virtual wall is created later and the ground is
    // set again in `ApplyMode`; both take their visibility from this field.
    planesVisible = visible;
    if (wiring.desktopGround) wiring.desktopGround->SetVisible(visible);
    if (wiring.desktopSurface && wiring.desktopSurface->Wall()) wiring.desktopSurface->Wall()->SetVisible(visible);
    if (planeSurfaces) planeSurfaces->SetVisible(visible);
    if (roomScanner) roomScanner->SetVisible(visible);
}

PlacementParent OmviraManager::CreatePlacementParent(const Pose& pose, int levelId) {
    // Three cases: without AR the object goes under the shared root and gets no holder of its own;
    // in AR without a scanned room it gets an anchor; with one it gets a holder bound to the level
    // `levelId`.
    if (!AnchorsContent()) return {PlacedObjectsRoot()};
    if (!HasScannedRoom()) return CreateAnchor(pose);

    SceneObject& holder = roomScanner->CreateContentHolder(pose, levelId).Object();
    return {&holder, &holder};
}

// Wall content gets an AR anchor even when a room has been scanned, since the scanner's holders
// belong to levels.
PlacementParent OmviraManager::CreateWallPlacementParent(const Pose& pose) {
    if (!AnchorsContent()) return {PlacedObjectsRoot()};
    return CreateAnchor(pose);
}

void OmviraManager::ClearPlacedObjects() {
    registry->Clear();
    RefreshStatus();
}

void OmviraManager::NoteUserActivity() {
    // `Update` measures the keep-awake time from here.
    lastUserActivity = Time::Now();
}

void OmviraManager::Awake() {
    // Has to be first: it makes sure that there is a config, which `Config()` hands to the steps
    // below.
    CheckConfig();
    registry = std::make_unique<PlacedObjectRegistry>(Config().maxPlacedObjects);
    // Sets a flag instead of refreshing at once, so several changes between two updates cost one
    // refresh.
    whileAwake += registry->Changed.Subscribe([this] { contactDepthDirty = true; });
    // Read before the planes and the scanner are set up, as both take their first visibility from
    // it.
    planesVisible = Config().showPlanesOnStart;

    FindDesktopParts();
    SetUpOrigin();
    SetUpPlanes();
    occlusionManager = RealWorldOcclusion::Configure(wiring.arCamera, Config().realWorldOcclusion);
    SetUpScanner();
    cameraImage = std::make_unique<CameraImageSwitch>(*this);

    // All rigs stay off until `StartUp` knows the mode, so neither AR nor the desktop runs too
    // early.
    SetActive(wiring.arSessionObject, false);
    SetActive(wiring.arOriginObject, false);
    SetActive(wiring.desktopRigObject, false);
}

// Subscribes on every enabling; `OnDisable` clears the group, so handlers do not pile up.
void OmviraManager::OnEnable() {
    if (const ar::Session* session = ar::Session::Current()) {
        whileEnabled +=
            session->StateChanged.Subscribe([this](ar::SessionState state) { OnSessionStateChanged(state); });
    }
    if (wiring.cameraFeed) {
        whileEnabled += wiring.cameraFeed->StateChanged.Subscribe([this] { OnCameraFeedStateChanged(); });
    }
}

void OmviraManager::Start() {
    StartRoutine(StartUp());
}

void OmviraManager::Update() {
    // Adoption goes before the contact depth, whose refresh asks the scanner about each object
    // that is not on a wall.
    if (adoptObjects) AdoptPlacedObjects();
    if (contactDepthDirty) RefreshContactDepth();
    if (Time::Now() < nextStatusRefresh) return;

    nextStatusRefresh = Time::Now() + StatusRefreshSeconds;
    RefreshStatus();
    // Repeated on the timer even without a flag, because an object destroyed elsewhere leaves the
    // registry without an event.
    RefreshContactDepth();
    // A scan keeps the device awake however long it lasts. Otherwise AR does so until
    // `KeepAwakeSeconds` have passed since the last noted activity, and the desktop does not.
    SetKeepingAwake(IsScanning() || (mode == OmviraMode::AR && Time::Now() - lastUserActivity < KeepAwakeSeconds));
}

void OmviraManager::OnDisable() {
    whileEnabled.Clear();
    // `Update` no longer runs while disabled, so the request has to be withdrawn here.
    SetKeepingAwake(false);
}

void OmviraManager::OnDestroy() {
    whileAwake.Clear();
    contactDepth.reset();
}

void OmviraManager::CheckConfig() {
    if (!wiring.config) {
        OmviraLog::Error("No config assigned to OmviraManager. Using an empty config.");
        wiring.config = std::make_shared<OmviraConfig>();
    }
    for (const ConfigIssue& issue : ConfigValidator::Validate(&Config())) {
        if (issue.severity == IssueSeverity::Warning) {
            OmviraLog::Warning(issue.message);
        } else if (!wiring.configErrorsTold) {
            OmviraLog::Error(issue.message);
        }
    }
}

void OmviraManager::FindDesktopParts() {
    const SceneObject* rig = wiring.desktopRigObject;
    if (!rig) return;

    // A part that is already wired wins; the search fills gaps, and includes inactive objects
    // because the rig may be off.
    if (!wiring.desktopGround) {
        wiring.desktopGround = rig->GetComponentInChildren<VirtualGround>(Lookup::IncludeInactive);
    }
    if (!wiring.cameraFeed) wiring.cameraFeed = rig->GetComponentInChildren<WebcamBackground>(Lookup::IncludeInactive);
}

void OmviraManager::SetUpOrigin() {
    if (auto* origin = wiring.arOriginObject ? wiring.arOriginObject->GetComponent<ar::Origin>() : nullptr) {
        origin->SetCameraHeightOffset(0.0f);
        // Placed here so that the manager exists before `CreateAnchor` adds its first anchor.
        origin->Object().GetOrAddComponent<ar::AnchorManager>();
    }
    if (auto* frames = wiring.arCamera ? wiring.arCamera->Object().GetComponent<ar::CameraManager>() : nullptr) {
        frames->requestedBackgroundMode = ar::BackgroundMode::BeforeOpaque;
    }
}

void OmviraManager::SetUpPlanes() {
    if (!wiring.planeManager) return;

    planeSurfaces = &wiring.planeManager->Object().GetOrAddComponent<ARPlaneSurfaces>();
    planeSurfaces->SetVisible(planesVisible);
    planeSurfaces->SetGridCellSize(Config().GridCellSize());

    // One placeable for walls is enough to ask for vertical planes, even with `detectWalls` off.
    const bool needsWalls = Config().detectWalls || Config().HasWallPlaceables();
    wiring.planeManager->requestedDetection =
        needsWalls ? ar::PlaneDetection::HorizontalAndVertical : ar::PlaneDetection::Horizontal;
}

void OmviraManager::SetUpScanner() {
    if (!wiring.planeManager) return;

    roomScanner = &wiring.planeManager->Object().GetOrAddComponent<omvira::RoomScanner>();
    roomScanner->Initialize(wiring.arCamera, wiring.theme);
    roomScanner->SetGridCellSize(Config().GridCellSize());
    roomScanner->SetDetectWalls(Config().detectWalls);
    roomScanner->SetVisible(planesVisible);
    // The end of a scan asks for adoption, and the start of a new one withdraws a request that
    // `Update` has not served yet.
    whileAwake += roomScanner->ScanningChanged.Subscribe([this](bool isScanning) { adoptObjects = !isScanning; });
}

Routine OmviraManager::StartUp() {
    RefreshStatus();

    const bool isMobile = Device::Current().IsMobile();
    const ModeOverride modeOverride = Config().modeOverride;
    if (PlatformModeResolver::NeedsAvailabilityCheck(modeOverride, isMobile)) {
        // Waits for the check, because `Resolve` reads the session state right afterwards.
        co_await ar::Session::CheckAvailability();
    }

    OmviraMode resolved = PlatformModeResolver::Resolve(modeOverride, isMobile, ar::Session::State());
    // An undecided result falls back to the desktop, so start-up ends in one of the two modes.
    if (resolved == OmviraMode::Undetermined) resolved = OmviraMode::Desktop;

    // AR on a device that is not mobile: an unsupported session is logged, but the mode stays AR.
    if (resolved == OmviraMode::AR && !isMobile) {
        co_await ar::Session::CheckAvailability();
        if (ar::Session::State() == ar::SessionState::Unsupported) {
            OmviraLog::Warning(
                "Mode is forced to AR but no AR provider is active. "
                "Start the app with --ar and a room, or set the mode back to Auto.");
        }
    }

    isFallback = PlatformModeResolver::IsFallback(modeOverride, isMobile, resolved);
    ApplyMode(resolved);
}

void OmviraManager::ApplyMode(OmviraMode resolvedMode) {
    // Set before anything else, since the helpers called below and the `ModeChanged` handlers read
    // it.
    mode = resolvedMode;
    const bool isAR = mode == OmviraMode::AR;
    SetActive(wiring.arSessionObject, isAR);
    SetActive(wiring.arOriginObject, isAR);
    SetActive(wiring.desktopRigObject, !isAR);

    if (isAR) EnterAR();
    if (wiring.desktopGround) wiring.desktopGround->SetVisible(planesVisible);
    // Created before `ModeChanged` is raised, so handlers already find the wall on the desktop
    // surface.
    if (!isAR && Config().HasWallPlaceables()) CreateVirtualWall();

    OmviraLog::Info(
        fmt::format("Running in {0} mode{1}.", NameOf(mode), isFallback ? " (AR not supported on this device)" : ""));
    ModeChanged.Raise(mode);
    RefreshStatus();
}

void OmviraManager::EnterAR() {
    // Entering counts as activity, so the keep-awake time starts now and not at the first touch.
    NoteUserActivity();
    if (!Theme() || !Theme()->HasRoomScanAssets()) {
        OmviraLog::Error(
            "The theme has no room scan materials. Run Tools > Halvorn Omvira > Run Setup and build again.");
    }
    StartRoutine(RealWorldOcclusion::TurnOffIfUnsupported(occlusionManager));
}

void OmviraManager::CreateVirtualWall() {
    // An existing wall is kept, so a second call changes nothing.
    if (!wiring.desktopSurface || wiring.desktopSurface->Wall()) return;

    SceneObject& parent = wiring.desktopRigObject ? *wiring.desktopRigObject : Object();
    const float groundHeight = wiring.desktopGround ? wiring.desktopGround->Height() : 0.0f;
    VirtualWall& wall =
        VirtualWall::Create(parent, Theme(), groundHeight, VirtualWallDistance, VirtualWallWidth, VirtualWallHeight);
    wall.SetVisible(planesVisible);
    wiring.desktopSurface->SetWall(wall);
}

void OmviraManager::OnSessionStateChanged(ar::SessionState state) {
    if (mode != OmviraMode::AR) return;

    const bool isTracking = state == ar::SessionState::Tracking;
    const std::string reason = isTracking ? "" : ", reason: " + std::string(NameOf(ar::Session::Reason()));
    OmviraLog::Info(fmt::format("AR session: {0}{1}", NameOf(state), reason));
    NoteTracking(isTracking, Time::Now());
}

void OmviraManager::NoteTracking(bool isTracking, float now) {
    if (!isTracking) {
        // Keeps the first moment of a loss: reports at 10 s and 12 s leave it at 10, so tracking
        // that returns at 13 s ends a loss of 3 s.
        trackingLostAt = trackingLostAt.value_or(now);
    } else if (const std::optional<float> lostAt = std::exchange(trackingLostAt, std::nullopt)) {
        if (roomScanner && now - *lostAt >= TrackingLossToVerify) roomScanner->Reverify();
    }
}

void OmviraManager::OnCameraFeedStateChanged() {
    // The feed is not null here, as this handler is subscribed only when there is one.
    if (wiring.desktopGround) wiring.desktopGround->SetOverCamera(wiring.cameraFeed->IsRunning());
    RefreshStatus();
}

void OmviraManager::AdoptPlacedObjects() {
    adoptObjects = false;
    if (!HasScannedRoom()) return;

    // The loop runs over the registry's own vector, so `Adopt` must not add or remove objects
    // there.
    for (OmviraObject* object : registry->Objects()) roomScanner->Adopt(object);
}

void OmviraManager::RefreshContactDepth() {
    contactDepthDirty = false;
    const bool isOccluding = mode == OmviraMode::AR && occlusionManager && occlusionManager->Enabled();
    if (!isOccluding || !Theme() || !Theme()->surfaceDepthMaterial) {
        // Drops what an earlier refresh built, for example after occlusion was turned off.
        if (contactDepth) contactDepth->Clear();
        return;
    }

    if (!contactDepth) contactDepth = std::make_unique<ContactDepthView>(Theme()->surfaceDepthMaterial);
    contactDepth->Refresh(registry->Objects(), [this](const OmviraObject& object) {
        return object.IsOnWall() || (roomScanner && roomScanner->CoversWithDepth(&object));
    });
}

void OmviraManager::RefreshStatus() {
    const std::string_view text = StatusMessageResolver::Resolve({
        .mode = mode,
        .isFallback = isFallback,
        .isTracking = ar::Session::IsTracking(),
        .planeCount = PlaneCount(),
        .placedCount = registry->Count(),
        .hasPlaceables = !Config().placeables.empty(),
        .isCameraFeedActive = IsCameraFeedActive(),
        .isScanning = IsScanning(),
    });
    // Called often, so listeners hear of a new text but not of a repeated one.
    if (text == status) return;

    status = text;
    StatusChanged.Raise(status);
}

int OmviraManager::PlaneCount() const {
    if (mode != OmviraMode::AR || !wiring.planeManager) return 0;
    // With a scanned room its surfaces count; before that, horizontal planes do, so two floors and
    // a wall make 2.
    if (HasScannedRoom()) return roomScanner->Progress().surfaceCount;

    const auto& planes = wiring.planeManager->Planes();
    return static_cast<int>(
        std::count_if(planes.begin(), planes.end(), [](const ar::Plane* plane) { return plane->IsHorizontal(); }));
}

bool OmviraManager::IsScanning() const {
    return mode == OmviraMode::AR && roomScanner && roomScanner->IsScanning();
}

bool OmviraManager::IsCameraFeedActive() const {
    return mode == OmviraMode::Desktop && wiring.cameraFeed && wiring.cameraFeed->IsRunning();
}

void OmviraManager::SetKeepingAwake(bool isWanted) {
    if (isWanted == keepingAwake) return;

    keepingAwake = isWanted;
    Device::Current().SetKeepAwake(isWanted);
}

bool OmviraManager::AnchorsContent() const {
    // Also checks the origin, which `CreateAnchor` dereferences; call that one only when this is
    // true.
    return mode == OmviraMode::AR && wiring.arOriginObject;
}

PlacementParent OmviraManager::CreateAnchor(const Pose& pose) {
    SceneObject& anchor = SceneObject::Create("Anchor", &ar::SessionSpace(*wiring.arOriginObject));
    // The pose is set before the anchor component is added, so the anchor starts out at the right
    // place.
    anchor.SetWorldPose(pose);
    anchor.AddComponent<ar::Anchor>();
    return {&anchor, &anchor};
}

}  // namespace omvira
