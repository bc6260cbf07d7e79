/*
 * Runs a frame through a chain of gates on its way into the room map: it is read, watched for weak
 * depth, thinned out by how far the camera has moved, measured against the floor, turned into map
 * space and dropped if too far out. Until that turn the frame is in world space, as is the key
 * pose it is compared with.
 */
#include "omvira/scanner/FrameIntake.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "omvira/scan/ScanTiming.h"
#include "omvira/scanner/RoomScanText.h"
#include "omvira/scanner/ScanPlanes.h"
#include "omvira/scanner/ScanSources.h"
#include "omvira/scanner/ScannedRoom.h"

namespace omvira {
namespace {

constexpr std::string_view IntegrateMarker = "Halvorn.RoomScan.Integrate";

}  // namespace

void FrameIntake::Reset(const Camera* camera) {
    if (camera) keyPose = camera->Object().WorldPose();
    lastIntegrated = 0.0f;
    weakDepthSince.reset();
    weakDepthSaid = false;
    tooFarSaid = false;
    residuals.Clear();
}

bool FrameIntake::TakeFrame(const Camera* camera) {
    if (!sources.Active() || !sources.Active()->TryReadFrame(frame)) return false;
    WatchForWeakDepth(camera);
    if (!IsWorthTaking()) return false;

    lastIntegrated = Time::Now();
    if (frame.Time() <= 0.0) frame.SetTime(Time::Now());
    // Compares with a floor height in the world, so it comes before the transform below.
    NoteResiduals();

    frame.Transform(room.Frame().WorldToMap());
    if (LengthSquared(XZ(frame.Origin())) > Square(MaxMapDistance)) {
        if (!std::exchange(tooFarSaid, true)) Notice.Raise(RoomScanText::TooFar);
        return false;
    }

    const float tookMs = ScanTiming::Measure(IntegrateMarker, [this] { room.Map().Integrate(frame); });
    integrateMs = ScanTiming::Smoothed(integrateMs, tookMs);
    return true;
}

void FrameIntake::WatchForWeakDepth(const Camera* camera) {
    if (weakDepthSaid || !camera || !sources.Watched() || sources.IsOnTrackingPoints()) return;

    const bool looksDown = camera->Object().Forward().y < -std::sin(LookingDownDegrees * DegToRad);
    // The sine of 30 degrees is 0.5, so the camera must point more than 30 degrees below the
    // horizon. Looking up, or one good reading, restarts the five seconds.
    if (!looksDown || sources.Watched()->ConfidentRatio() >= WeakDepthShare) return weakDepthSince.reset();

    if (!weakDepthSince) weakDepthSince = Time::Now();
    weakDepthSaid = Time::Now() - *weakDepthSince >= WeakDepthSeconds;
    if (weakDepthSaid) Notice.Raise(RoomScanText::ShinyFloor);
}

/// A keyframe is remembered; any other frame loses weight.
bool FrameIntake::IsWorthTaking() {
    const bool isKeyframe = room.Map().FramesIntegrated() < FirstFrames ||
                            Distance(frame.Origin(), keyPose.position) >= KeyframeMeters ||
                            Angle(frame.Rotation(), keyPose.rotation) >= KeyframeDegrees;
    if (isKeyframe) {
        keyPose = {frame.Origin(), frame.Rotation()};
        return true;
    }
    // A camera that moved 3 cm and turned 2 degrees since the key pose gets here, and its frame
    // passes only if 0.5 s have gone by since one last did. The key pose stays, so slow drift
    // still adds up to a keyframe.
    frame.SetWeight(SameViewWeight);
    return Time::Now() - lastIntegrated >= SameViewInterval;
}

void FrameIntake::NoteResiduals() {
    const float planeFloor = planes.FindPlaneFloorHeight();
    residuals.Add(frame, std::isnan(planeFloor) ? room.DrawnFloorHeight() : planeFloor);
}

}  // namespace omvira
