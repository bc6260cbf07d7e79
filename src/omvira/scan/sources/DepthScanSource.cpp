/*
 * Carries depth images from the AR layer to the scan in two halves that meet in one snapshot. A
 * callback before rendering copies a new image with its pose, projection and display matrix, and
 * `TryReadFrame` later samples that copy. `snapshot.ready` is the handover: while it is set no
 * other image is copied, and reading clears it. Each copy may also feed the self-check, which
 * compares the candidate mappings with ray casts, and until that yields a usable mapping no
 * snapshot becomes ready.
 */
#include "omvira/scan/sources/DepthScanSource.h"

#include <fmt/core.h>

#include "ar/CameraManager.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/scan/ScanFrame.h"
#include "omvira/scan/ScanTiming.h"
#include "omvira/scan/sources/DepthGeometry.h"

namespace omvira {

namespace {

constexpr std::string_view CopyMarker = "Halvorn.RoomScan.CopyDepth";
constexpr std::string_view SampleMarker = "Halvorn.RoomScan.SampleDepth";

/// In the viewport.
constexpr Vector2 MappingCheckPoints[] = {{0.3f, 0.3f},  {0.7f, 0.3f},  {0.3f, 0.7f},  {0.7f, 0.7f},
                                          {0.5f, 0.85f}, {0.5f, 0.15f}, {0.2f, 0.5f},  {0.8f, 0.5f},
                                          {0.5f, 0.5f},  {0.35f, 0.9f}, {0.65f, 0.9f}, {0.5f, 0.65f}};
constexpr int CandidateCount = DepthImageMapping::Candidates.size();
constexpr Rect WholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
constexpr double SecondsPerNanosecond = 1e-9;

}  // namespace

DepthScanSource::DepthScanSource(ar::Occlusion* arOcclusion, ar::CameraManager* arCameraManager,
                                 ar::RaycastManager* arRaycasts, Camera* arCamera)
    : occlusion(arOcclusion), cameraManager(arCameraManager), raycasts(arRaycasts), camera(arCamera) {}

bool DepthScanSource::IsAvailable() const {
    // `End` does not reset the check, so a mapping found unverifiable keeps the source unavailable
    // in later scans too.
    if (!occlusion || !cameraManager || !camera || check.State() == MappingState::Unverifiable) return false;
    if (occlusion->DepthSupport() == ar::Support::Unsupported) return false;
    return receivedDepth || readsWithoutDepth < ReadsWithoutDepth;
}

void DepthScanSource::Begin() {
    if (!occlusion || !cameraManager || began) return;
    began = true;
    snapshot.ready = false;
    cameraFrames = cameraManager->FrameReceived.Subscribe([this](const ar::CameraFrameEvent& event) {
        // An event without a finite matrix leaves the last good one in place. Until a first one
        // arrives, `OnBeforeRender` copies nothing.
        if (event.displayMatrix && IsFinite(*event.displayMatrix)) displayMatrix = event.displayMatrix;
        if (event.timestampNs) frameTime = static_cast<double>(*event.timestampNs) * SecondsPerNanosecond;
    });
    renders = Scene::Current().BeforeRender.Subscribe([this](Camera& rendering) { OnBeforeRender(rendering); });

    if (occlusion->Enabled()) return;
    // Saved before it is overwritten, because `End` puts it back.
    previousPreference = occlusion->requestedPreference;
    occlusion->requestedPreference = ar::OcclusionPreference::NoOcclusion;
    occlusion->SetEnabled(true);
    turnedOnForScan = true;
}

void DepthScanSource::End() {
    if (!began) return;
    began = false;
    cameraFrames = {};
    renders = {};
    // Any other preference means that somebody changed it during the scan; then neither the switch
    // nor the preference is touched.
    if (turnedOnForScan && occlusion && occlusion->requestedPreference == ar::OcclusionPreference::NoOcclusion) {
        occlusion->SetEnabled(false);
        occlusion->requestedPreference = previousPreference;
    }
    turnedOnForScan = false;
    snapshot.Dispose();
    poses.Clear();
    displayMatrix.reset();
    frameTime.reset();
}

bool DepthScanSource::TryReadFrame(ScanFrame& frame) {
    if (!snapshot.ready) {
        // Counts a read only if a capture since the previous read found no image at all. Waiting
        // for a newer image or for the self-check does not bring the source closer to being
        // unavailable.
        if (lastCaptureHadNoImage) ++readsWithoutDepth;
        lastCaptureHadNoImage = false;
        return false;
    }
    captureMs = copyMs + ScanTiming::Measure(SampleMarker, [&] { Sample(frame); });
    frame.SetTime(snapshot.frameTime);
    frame.SetAllowCarving(check.State() == MappingState::Verified);
    // Released even when the frame came out empty, since otherwise no new image would ever be
    // copied.
    snapshot.ready = false;
    return frame.Count() > 0;
}

void DepthScanSource::OnBeforeRender(const Camera& rendering) {
    if (&rendering != camera || !displayMatrix || !occlusion || !occlusion->Enabled()) return;
    const Pose pose = camera->Object().WorldPose();
    if (!ScanLimits::IsPlausible(pose) || !IsFinite(camera->Projection())) return;

    // Poses are recorded before the test for a waiting snapshot, so that the history has no gaps
    // when `PoseOfImage` looks back in it.
    if (frameTime) poses.Push(*frameTime, pose);
    if (snapshot.ready) return;
    copyMs = ScanTiming::Measure(CopyMarker, [&] { Capture(pose, frameTime.value_or(Time::PreciseNow())); });
}

void DepthScanSource::Capture(const Pose& pose, double time) {
    if (!CopyNewImage()) return;
    // A camera frame at 12.50 s and a depth image at 12.45 s give a lag of 0.05 s. Without a
    // camera time it is not-a-number, as the fallback clock cannot be compared with the image's
    // timestamp.
    const double lag = frameTime ? time - snapshot.depthTime : std::numeric_limits<double>::quiet_NaN();
    snapshot.pose = PoseOfImage(pose, lag);
    snapshot.projection = camera->Projection();
    snapshot.display = *displayMatrix;
    snapshot.frameTime = time;

    depthSize = {snapshot.Width(), snapshot.Height()};
    depthLagMs = ScanTiming::Milliseconds(lag);
    confidentRatio = snapshot.ConfidentShare(DepthSampler::MinConfidence);

    // The check needs the snapshot's display matrix from above, and it runs before `ready` is set,
    // so the image that settles the mapping can itself be sampled.
    if (IsCheckDue()) CheckMapping();
    snapshot.ready = began && check.IsUsable();
}

bool DepthScanSource::CopyNewImage() {
    const auto depth = occlusion->TryAcquireRawDepth();
    if (!depth) {
        lastCaptureHadNoImage = true;
        return false;
    }
    receivedDepth = true;
    if (depth->timestamp == lastTimestamp) return false;

    const auto confidence = occlusion->TryAcquireConfidence();
    if (!confidence || !snapshot.CopyFrom(*depth, *confidence)) return false;
    // Remembered only after a complete copy. An image whose confidence was missing is therefore
    // tried again at the next render, while one already copied is skipped.
    lastTimestamp = snapshot.depthTime = depth->timestamp;
    return true;
}

Pose DepthScanSource::PoseOfImage(const Pose& framePose, double lag) const {
    // A lag of 0.05 s looks back; -0.01 s, 0.7 s and not-a-number fail a comparison and keep the
    // frame's pose, as does a time for which the buffer has no pose.
    const bool looksBack = policy == PosePolicy::DepthTime && lag >= 0.0 && lag <= MaxPlausibleLag;
    return looksBack ? poses.TrySample(snapshot.depthTime).value_or(framePose) : framePose;
}

void DepthScanSource::Sample(ScanFrame& frame) {
    const DepthImageMapping& mapping = DepthImageMapping::Candidates[check.Best()];
    const Rect bounds = useWholeImage ? mapping.TryGetImageBounds(snapshot.display).value_or(WholeScreen) : WholeScreen;
    const Vector2 screen = ScreenSize();
    // The grid gets the screen's height over its width, about 2.22 for 1080 by 2400 pixels. The
    // lower bound of 1 keeps a zero width from dividing.
    sampler.Sample(snapshot, mapping, SampleGrid::LayOutGrid(bounds, screen.y / std::max(1.0f, screen.x)), frame);
}

bool DepthScanSource::IsCheckDue() {
    if (check.IsFinal()) return false;
    // An assumed mapping skips three images and checks the fourth; an undecided one is checked
    // with every copied image.
    if (check.State() == MappingState::Assumed && ++imagesSinceRecheck < RecheckEvery) return false;
    imagesSinceRecheck = 0;
    return true;
}

void DepthScanSource::CheckMapping() {
    const MappingState stateBefore = check.State();
    const int bestBefore = check.Best();
    bool anyHit = false;
    // `|=` does not short-circuit, so the remaining points still add their samples after the first
    // hit.
    for (const Vector2& viewport : MappingCheckPoints) anyHit |= CheckPoint(viewport);

    if (check.EndImage(anyHit)) {
        Report(stateBefore, bestBefore);
    } else if (check.State() == MappingState::Checking && check.Images() % MappingReportEvery == 0) {
        OmviraLog::Info(
            fmt::format("Depth mapping self-check: undecided after {} image(s), {} with depth hits. Candidates: {}.",
                        check.Images(), check.ImagesWithHits(), DescribeCandidates()));
    }
}

/// Compares what each candidate reads at a point of the screen with the AR service's ray cast there, if that hits.
bool DepthScanSource::CheckPoint(const Vector2& viewport) {
    const Vector2 screenPoint = viewport * ScreenSize();
    if (!raycasts || !raycasts->Raycast(screenPoint, ar::RaycastTarget::Depth, hits)) return false;
    if (!ScanLimits::IsPlausible(hits.front().pose.position)) return false;

    const Pose eye = camera->Object().WorldPose();
    const float hitDistance = Distance(eye.position, hits.front().pose.position);
    const Vector3 direction = camera->ScreenPointToRay(screenPoint).direction;
    for (int candidate = 0; candidate < CandidateCount; ++candidate) {
        const auto pixel = DepthImageMapping::Candidates[candidate].TryGetPixel(viewport, snapshot.display,
                                                                                snapshot.Width(), snapshot.Height());
        if (!pixel) continue;
        // This depth runs along the camera's forward axis, but the hit's distance runs along the
        // ray. At 30 degrees off the axis, a depth of 2 m lies about 2.31 m away, so it is turned
        // into a point before the two are compared.
        const float depth = snapshot.MetersNear(pixel->x, pixel->y, MappingSearchRadius, DepthSampler::MinConfidence);
        if (depth <= 0.0f) continue;
        const Vector3 point = DepthGeometry::PointFromDepth(eye.position, eye.Forward(), direction, depth);
        check.AddSample(candidate, std::abs(Distance(eye.position, point) - hitDistance));
    }
    // True means that the ray hit, even if no candidate found depth there. Such images count
    // towards the limit at which the check must decide.
    return true;
}

void DepthScanSource::Report(MappingState stateBefore, int bestBefore) {
    const std::string mapping = DepthImageMapping::Candidates[check.Best()].ToString();
    if (check.State() == MappingState::Assumed) {
        OmviraLog::Info(
            fmt::format("Depth mapping self-check: no clear winner after {} image(s), assuming {}. The scan adds "
                        "surfaces but removes nothing until a mapping is verified. Candidates: {}.",
                        check.Images(), mapping, DescribeCandidates()));
    } else if (check.State() == MappingState::Verified) {
        OmviraLog::Info(fmt::format("Depth mapping self-check: using {} after {} image(s). Candidates: {}.", mapping,
                                    check.Images(), DescribeCandidates()));
    } else {
        OmviraLog::Warning(
            fmt::format("Depth mapping self-check: the depth image cannot be used, so the room scan uses tracking "
                        "points. Candidates: {}.",
                        DescribeCandidates()));
    }
    // Confirming the assumed mapping raises nothing. Neither does a first decision, because no
    // snapshot was ready before it and so nothing was sampled with another mapping.
    if (stateBefore == MappingState::Assumed && check.IsUsable() && check.Best() != bestBefore) MappingChanged.Raise();
}

std::string DepthScanSource::DescribeCandidates() const {
    std::string text;
    for (int candidate = 0; candidate < CandidateCount; ++candidate) {
        const int points = check.Points(candidate);
        text += fmt::format("{}{} {} m ({})", candidate > 0 ? "; " : "",
                            DepthImageMapping::Candidates[candidate].ToString(),
                            points > 0 ? FormatFixed(check.MeanError(candidate), 3) : "-", points);
    }
    return text;
}

}  // namespace omvira
