/*
 * Gathers the state of a scan into one diagnostics record and writes it to the log. Each Read
 * function fills its own fields of that record, so their order does not matter, but they must run
 * before Log, which prints the record as it stands. The surface line is the exception: Log takes
 * the levels straight from the room.
 */
#include "omvira/scanner/ScanReport.h"

#include "ar/CameraManager.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/scan/sources/IScanSourceDiagnostics.h"
#include "omvira/scanner/DepthResiduals.h"
#include "omvira/scanner/ScannedRoom.h"

namespace omvira::ScanReport {
namespace {

// Heights are kept in map space and turned into world heights here. A confirmed level at world
// height 0.742 that shows 1.5 square metres and has a plane at 0.74 reads "0.742m 1.50m2 plane
// 0.740".
std::string Describe(const SurfaceLevel& level, const MapFrame& frame) {
    std::string text = FormatFixed(frame.ToWorldHeight(level.Height()), 3) + "m ";
    text += FormatFixed(level.ShownArea(), 2) + "m2";
    if (const auto plane = level.PlaneHeight()) text += " plane " + FormatFixed(frame.ToWorldHeight(*plane), 3);
    if (level.IsFloor()) text += " floor";
    if (!level.IsConfirmed()) text += " unconfirmed";
    if (level.IsSuppressed()) text += " hidden(below floor)";
    if (level.IsGhost()) text += " hidden(reflection)";
    return text;
}

std::string DescribeLevels(const ScannedRoom& room) {
    std::vector<std::string> levels;
    for (const auto& level : room.Map().Levels()) levels.push_back(Describe(*level, room.Frame()));
    return levels.empty() ? "none" : Joined(levels, " | ");
}

}  // namespace

void ReadDepth(ScanDiagnostics& diagnostics, const IScanSourceDiagnostics* depth) {
    diagnostics.mapping = depth ? depth->Mapping() : MappingState::Unverifiable;
    diagnostics.depthLagMs = depth ? depth->DepthLagMs() : NotANumber;
    // Without a source only the mapping and the lag are set; the fields below keep what the record
    // already held.
    if (!depth) return;

    diagnostics.depthWidth = depth->DepthWidth();
    diagnostics.depthHeight = depth->DepthHeight();
    diagnostics.confidentRatio = depth->ConfidentRatio();
    diagnostics.captureMs = depth->CaptureMs();
}

void ReadCamera(ScanDiagnostics& diagnostics, const Camera* camera) {
    // Either the camera or its manager may be missing; in both cases the mode is reported as Any.
    const auto* frames = camera ? camera->Object().GetComponent<ar::CameraManager>() : nullptr;
    diagnostics.cameraHeight = camera ? camera->Object().Position().y : NotANumber;
    diagnostics.backgroundMode = NameOf(frames ? frames->CurrentBackgroundMode() : ar::BackgroundMode::Any);
}

void ReadRoom(ScanDiagnostics& diagnostics, const ScannedRoom& room) {
    const RoomSurfaceMap& map = room.Map();
    // This height comes from the drawn model and is not a number before a floor is drawn, while
    // the floor state below comes from the map.
    diagnostics.floorHeight = room.DrawnFloorHeight();
    diagnostics.floor = map.FloorState();
    diagnostics.floorFromPlane = map.Floor().FromPlane();
    diagnostics.levelCount = static_cast<int>(map.Levels().size());
    diagnostics.reflections = map.Reflections();
    diagnostics.implausible = map.Implausible();
    diagnostics.framesIntegrated = map.FramesIntegrated();
}

void Log(const ScanDiagnostics& diagnostics, const ScannedRoom& room, const DepthResiduals& residuals) {
    OmviraLog::Info("Scan: " + diagnostics.ToLine());
    OmviraLog::Info("Scan surfaces: " + DescribeLevels(room));
    OmviraLog::Info("Scan floor depth error (mean±spread, points): " + residuals.ToLine());
}

}  // namespace omvira::ScanReport
