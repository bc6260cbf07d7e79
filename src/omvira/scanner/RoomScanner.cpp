/*
 * Runs a room scan from start to finish: it picks a frame source, feeds the map, rebuilds and
 * draws the model, and tells listeners how far it has come. Update drives this by timers, so that
 * taking frames, rebuilding and logging keep their own pace. LateUpdate follows the map's frame
 * when that moves, and asks for a check of the model after a large jump. While such a check runs,
 * and for a pause after it, a running scan adds no frames. The progress record holds what was last
 * published, and changes to the lists are found by comparing with it.
 */
#include "omvira/scanner/RoomScanner.h"

#include <utility>

#include <fmt/core.h>

#include "ar/AnchorManager.h"
#include "ar/Origin.h"
#include "ar/PlaneManager.h"
#include "ar/Session.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/core/utility/RenderOrder.h"
#include "omvira/placement/ARPlaneSurfaces.h"
#include "omvira/scan/ScanTiming.h"
#include "omvira/scanner/FrameIntake.h"
#include "omvira/scanner/RoomScanText.h"
#include "omvira/scanner/ScanCheck.h"
#include "omvira/scanner/ScanDrawing.h"
#include "omvira/scanner/ScanPlanes.h"
#include "omvira/scanner/ScanReport.h"
#include "omvira/scanner/ScanSources.h"
#include "omvira/scanner/ScannedRoom.h"
#include "omvira/scanner/view/RoomSurfaceView.h"

namespace omvira {
namespace {

constexpr float FirstPriorSeconds = 0.25f;  ///< from a scan's start until the planes may be read again
constexpr float MaxRebuildStep = 1.0f;      ///< seconds that count between two rebuilds, at most

}  // namespace

// The planes, the intake and the check are given the room or its parts, so the room has to exist
// before them. C++ initialises members in the order of their declaration, whatever the order here.
RoomScanner::RoomScanner()
    : room(std::make_unique<ScannedRoom>()),
      sources(std::make_unique<ScanSources>()),
      planes(std::make_unique<ScanPlanes>(room->Map(), room->Frame())),
      intake(std::make_unique<FrameIntake>(*room, *sources, *planes)),
      check(std::make_unique<ScanCheck>(*room)),
      drawing(std::make_unique<ScanDrawing>()),
      intakeNotices(intake->Notice.Subscribe([this](std::string_view text) { Notify(text); })) {}

// Defined here because the unique pointers need complete types to delete, and the includes above
// supply them.
RoomScanner::~RoomScanner() = default;

void RoomScanner::StartScan() {
    if (isScanning) return;
    IScanFrameSource* source = PickSource();
    // Without a source the scanning state, the timers and the map stay as they were.
    if (!source) return Notify(RoomScanText::NoSurfaces);

    EndVerifying();
    room->Map().SetDetectObstacles(detectObstacles);
    room->Map().SetDetectWalls(detectWalls);
    room->Map().SetPriorsNeedConfirmation(source->IsPrecise());
    room->Model().Axes().Unfreeze();
    sources->UseSource(source);
    isScanning = true;

    if (arCamera) speed.StartAt(arCamera->Object().WorldPose());
    intake->Reset(arCamera);
    pacing.Reset();
    warmSaid = false;
    // Has to come after EndVerifying, which has just set a pause; a new scan would otherwise begin
    // by skipping frames.
    pausedUntil = 0.0f;
    nextThermal = 0.0f;
    nextDiagnostics = Time::Now() + DiagnosticsInterval;

    // Planes are turned into map space, so the frame must have begun before they are read.
    EnsureFrame();
    planes->RefreshPriors(detectWalls, FirstPriorSeconds);
    Rebuild(Redraw::All);
    nextRebuild = Time::Now() + RebuildInterval;

    ScanningChanged.Raise(true);
    if (sources->IsOnTrackingPoints()) Notify(RoomScanText::LessPrecise);
}

void RoomScanner::FinishScan() {
    if (!isScanning) return;

    // Scanning ends first, so that the progress published by the rebuilds already says so. The
    // second rebuild redraws the model on the axes settled between the two, and the message quotes
    // its numbers.
    StopScanning();
    Rebuild(Redraw::All);
    room->Model().SettleAxes();
    Rebuild(Redraw::All);
    Notify(HasModel() ? RoomScanText::Finished(progress) : std::string(RoomScanText::NoSurfaces));
}

void RoomScanner::ResetScan() {
    EndVerifying();
    if (isScanning) {
        StartOver();
    } else {
        ClearModel();
        AnnounceListChanges();
        UpdatePlaneSuppression();
        progress = {};
        ProgressChanged.Raise(progress);
    }
    Notify(RoomScanText::ScanReset);
}

bool RoomScanner::SetFloorAt(const Vector2& screenPosition) {
    const auto hit = arCamera ? room->TryGetHit(arCamera->ScreenPointToRay(screenPosition)) : std::nullopt;
    const bool isSet = hit && !hit->blocked && room->Map().SetFloor(hit->levelId);
    if (isSet) Rebuild(Redraw::All);
    Notify(isSet ? RoomScanText::FloorSet : RoomScanText::NoScannedSurface);
    return isSet;
}

void RoomScanner::Reverify() {
    if (IsVerifying() || !HasModel() || !IsActiveAndEnabled()) return;

    // A running scan already has an active source, which StepVerification reads from; without one,
    // the check gets a source picked for it.
    if (sources->Active()) {
        check->Begin(nullptr);
    } else if (IScanFrameSource* source = PickSource()) {
        check->Begin(source);
    }
}

void RoomScanner::Awake() {
    auto* planeManager = Object().GetComponent<ar::PlaneManager>();
    planes->SetPlaneManager(planeManager);
    if (planeManager) drawing->SetPlaneMaterials(planeManager->planeTemplate.fill, planeManager->planeTemplate.edge);
}

void RoomScanner::OnEnable() {
    planes->SetListening(true);
}

void RoomScanner::Update() {
    if (!isScanning && !IsVerifying()) return;

    if (arCamera) speed.Track(arCamera->Object().WorldPose(), Time::UnscaledDelta());
    // The check goes first: if it ends in this update, the pause it leaves still keeps the scan
    // step from taking a frame.
    if (IsVerifying()) StepVerification();
    if (isScanning) StepScan();
}

void RoomScanner::LateUpdate() {
    if (!room->Frame().IsBegun()) return;

    const MapFrame::Movement jump = room->Frame().Refresh();
    if (drawing->View() && arCamera) drawing->View()->SetCamera(room->Frame().ToMap(arCamera->Object().Position()));
    if (!jump.moved) return;

    FollowMapRoot();
    // Jumps come in three sizes: a large one casts doubt on the model and has it checked, a
    // middling one pauses the intake and tells the map, and a smaller one just moves the world
    // lists and the grid along.
    if (jump.movedMeters > LargeJumpMeters || jump.turnedDegrees > LargeJumpDegrees) {
        Reverify();
    } else if (jump.movedMeters > JumpMeters || jump.turnedDegrees > JumpDegrees) {
        pausedUntil = Time::Now() + JumpPauseSeconds;
        room->Map().NoteMapMoved();
    }
}

void RoomScanner::OnApplicationPause(bool isPaused) {
    if (!isPaused) Reverify();
}

void RoomScanner::OnDisable() {
    StopScanning();
    EndVerifying();
    UpdatePlaneSuppression();
    planes->SetListening(false);
}

void RoomScanner::OnDestroy() {
    StopScanning();
    drawing->Dispose();
    room->Frame().Dispose();
}

IScanFrameSource* RoomScanner::PickSource() {
    if (const auto* origin = Object().GetComponent<ar::Origin>(); origin && !arCamera) arCamera = origin->Camera();
    sources->CreateSources(Object(), arCamera);
    return sources->PickSource();
}

/// Map space begins on the floor under the phone, as well as that is known.
void RoomScanner::EnsureFrame() {
    if (room->Frame().IsBegun()) return;

    Vector3 seed;
    if (arCamera) {
        const float planeFloor = planes->FindPlaneFloorHeight();
        seed = arCamera->Object().Position();
        // Not-a-number means that no plane gives a floor yet, so its height is guessed from the
        // camera's.
        seed.y = std::isnan(planeFloor) ? seed.y - FloorGuessBelowCamera : planeFloor;
    }
    room->Frame().Begin(Object().GetComponent<ar::Origin>(), Object().GetComponent<ar::AnchorManager>(), seed);
    room->Frame().Refresh();
}

void RoomScanner::StopScanning() {
    if (!isScanning) return;

    sources->UseSource(nullptr);
    // Set before the event, so that a listener who asks finds the scan stopped.
    isScanning = false;
    ScanningChanged.Raise(false);
}

void RoomScanner::ClearModel() {
    room->Clear();
    if (drawing->View()) drawing->View()->Clear();
}

void RoomScanner::StartOver() {
    ClearModel();
    // Clearing the room calls for reading the planes again, so that the rebuild has their priors
    // to work with.
    planes->RefreshPriors(detectWalls);
    Rebuild(Redraw::All);
}

void RoomScanner::StepScan() {
    const float now = Time::Now();
    WatchSource();

    const float captureMs = sources->Watched() ? sources->Watched()->CaptureMs() : 0.0f;
    pacing.NoteFrame(Time::UnscaledDelta(), intake->IntegrateMs() + captureMs, now);
    if (now >= nextThermal) CheckThermalStatus();
    // The thermal check may have finished the scan, and the steps below would go on working for
    // it.
    if (!isScanning) return;

    if (planes->ArePriorsDue()) planes->RefreshPriors(detectWalls);
    if (now >= nextIntegrate) IntegrateFrame();
    if (now >= nextRebuild) Rebuild(Redraw::Dirty);
    if (now >= nextDiagnostics) ReportDiagnostics();
}

void RoomScanner::WatchSource() {
    if (const std::optional<std::string_view> notice = sources->SwitchToSparseIfNeeded()) {
        // The new source may differ in precision, and StartScan made this setting for the old one.
        room->Map().SetPriorsNeedConfirmation(sources->Active()->IsPrecise());
        Notify(*notice);
    }
    if (sources->TakeMappingChange()) {
        StartOver();
        Notify(RoomScanText::DepthRecalibrated);
    }
}

void RoomScanner::CheckThermalStatus() {
    nextThermal = Time::Now() + ThermalInterval;
    thermalStatus = readThermalStatus ? readThermalStatus() : thermometer.Read();
    pacing.NoteThermalStatus(thermalStatus);

    if (pacing.IsHot()) {
        OmviraLog::Info(fmt::format("Scan: the phone is hot (thermal status {}); the scan ends.", thermalStatus));
        // FinishScan sends its own notice, so the reason comes after it and is the last one said.
        FinishScan();
        Notify(RoomScanText::PhoneHot);
    } else if (pacing.IsWarm() && !std::exchange(warmSaid, true)) {
        Notify(RoomScanText::PhoneWarm);
    }
}

void RoomScanner::IntegrateFrame() {
    // Set before the gates, so a refused attempt also waits a full interval for the next.
    nextIntegrate = Time::Now() + pacing.Interval();
    if (IsVerifying() || Time::Now() < pausedUntil || !CanTrustPose() || !speed.MovesSlowly()) return;

    if (intake->TakeFrame(arCamera)) UpdatePlaneSuppression();
}

bool RoomScanner::CanTrustPose() const {
    // The isTracking hook replaces just the session's answer; the map frame's tracking and the
    // turn speed count either way.
    return (isTracking ? isTracking() : ar::Session::IsTracking()) && room->Frame().IsTracking() && speed.TurnsSlowly();
}

void RoomScanner::StepVerification() {
    // The check gets frames only under a trusted pose, but its result is asked for in every step.
    if (CanTrustPose()) check->TakeFrame(sources->Active());
    const std::optional<ScanVerifier::Result> result = check->TryGetResult();
    if (!result) return;

    EndVerifying();
    if (result->verdict == ScanVerdict::Moved) {
        OmviraLog::Info("Scan check: the model does not match the room.");
        Notify(RoomScanText::ScanMoved);
    } else if (result->verdict == ScanVerdict::Shifted) {
        // The model is kept and moved as a whole: a shift of 0.05 m raises the offset by that much
        // and is logged as 5.0 cm.
        room->Frame().AddHeightOffset(result->floorShift);
        FollowMapRoot();
        OmviraLog::Info(fmt::format("Scan check: the model was {} cm off in height and was moved.",
                                    FormatFixed(result->floorShift * 100.0f, 1)));
    } else {
        OmviraLog::Info(fmt::format("Scan check: {}", NameOf(result->verdict)));
    }
}

void RoomScanner::EndVerifying() {
    check->End();
    // StartScan and OnDisable come here even when no check runs, and the pause is set then too.
    pausedUntil = std::max(pausedUntil, Time::Now() + JumpPauseSeconds);
}

void RoomScanner::Rebuild(Redraw redraw) {
    const double startedAt = Device::Current().Timestamp();
    const float now = Time::Now();
    // A rebuild 0.3 s after the last one counts as 0.3 s, one after a gap of 10 s as 1 s, and the
    // first, which has no earlier time, as one normal interval.
    const float seconds = lastRebuild > 0.0f ? std::min(now - lastRebuild, MaxRebuildStep) : RebuildInterval;
    lastRebuild = now;

    EnsureFrame();
    RoomSurfaceView& view = drawing->GetView(room->Frame().Root(), detectObstacles || detectWalls);
    room->Rebuild(seconds, redraw == Redraw::All, view);
    nextRebuild = now + (RoomModelBuilder::Waiting(room->Map()) > 0 ? CatchUpInterval : RebuildInterval);
    AlignGrid();
    AnnounceListChanges();
    UpdatePlaneSuppression();

    rebuildMs = ScanTiming::Smoothed(rebuildMs, ScanTiming::MillisecondsSince(startedAt));
    RefreshDiagnostics();
    PublishProgress();
    if (isScanning && HasModel() && pacing.LooksComplete(progress.checkedArea, now)) {
        Notify(RoomScanText::LooksComplete);
    }
}

void RoomScanner::FollowMapRoot() {
    room->RefreshWorldLists();
    AlignGrid();
}

void RoomScanner::AlignGrid() {
    if (drawing->View()) drawing->View()->SetGridFrame(room->Frame().Root(), room->Model().RoomYaw());
}

/// Call it before the progress, which still holds the earlier counts, is published.
void RoomScanner::AnnounceListChanges() {
    // The counts catch what the flags may not: if three obstacles were published and the list is
    // now empty, listeners hear of it whatever the flag says.
    if (Model().ObstaclesChanged() || std::ssize(Obstacles()) != progress.obstacleCount) ObstaclesChanged.Raise();
    if (Model().WallsChanged() || std::ssize(Walls()) != progress.wallCount) WallsChanged.Raise();
}

/// A depth scan leaves the AR planes in view until it has taken its first frame.
void RoomScanner::UpdatePlaneSuppression() {
    auto* planeSurfaces = Object().GetComponent<ARPlaneSurfaces>();
    const bool isUnderWay = isScanning && (Map().FramesIntegrated() > 0 || sources->IsOnTrackingPoints());
    // A model keeps the planes hidden after the scan has ended; a scan on tracking points hides
    // them without waiting for a frame.
    if (planeSurfaces) planeSurfaces->SetSuppressed(HasModel() || isUnderWay);
}

void RoomScanner::PublishProgress() {
    progress = {.isScanning = isScanning,
                .surfaceCount = Model().SurfaceCount(),
                .surfaceArea = Model().SurfaceArea(),
                .checkedArea = Map().CheckedArea(),
                .isPrecise = !sources->IsOnTrackingPoints(),
                .floorFound = Map().FloorState() != FloorState::Unknown,
                .obstacleCount = static_cast<int>(Obstacles().size()),
                .wallCount = static_cast<int>(Walls().size())};
    ProgressChanged.Raise(progress);
}

void RoomScanner::RefreshDiagnostics() {
    ScanReport::ReadDepth(diagnostics, sources->Depth());
    ScanReport::ReadCamera(diagnostics, arCamera);
    ScanReport::ReadRoom(diagnostics, *room);
    diagnostics.integrateMs = intake->IntegrateMs();
    diagnostics.rebuildMs = rebuildMs;
    diagnostics.planeFloorHeight = planes->FindPlaneFloorHeight();
    diagnostics.depthSlotsUsed = drawing->View() ? drawing->View()->DepthSlotsUsed() : 0;
    diagnostics.depthSlots = RenderOrder::SurfaceDepthSlots;
    diagnostics.thermalStatus = thermalStatus;
}

void RoomScanner::ReportDiagnostics() {
    nextDiagnostics = Time::Now() + DiagnosticsInterval;
    RefreshDiagnostics();
    ScanReport::Log(diagnostics, *room, intake->Residuals());
    // Residuals add up over frames, so clearing them lets the next report cover just its own
    // interval.
    intake->Residuals().Clear();
}

}  // namespace omvira
