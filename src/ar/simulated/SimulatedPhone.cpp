/*
 * Plays a phone that tracks its way through a simulated room. Update moves the clock, settles
 * whether the phone tracks, takes the camera's exposure and view, and now and then surveys planes
 * and posters; depth, raycasts and feature points then draw on the state it left. Measuring
 * happens in room space, and roomToSession carries results into the session, so shifting that one
 * pose imitates drift.
 */
#include "ar/simulated/SimulatedPhone.h"

namespace ar {
namespace {

constexpr int PollsUntilAvailable = 6;
constexpr double SecondsToInitialize = 0.6;
constexpr double SecondsToRelocalize = 0.3;
constexpr double UptimeAtStart = 250000.0;  ///< seconds on the camera's clock: more than a float can follow
// Three frames at thirty a second take 0.1 s; the slightly lower threshold keeps rounding from
// putting it off to a fourth.
constexpr double DepthInterval = 0.095;     ///< seconds: every third frame of thirty a second
constexpr double SurveyInterval = 0.095;    ///< seconds
constexpr int SurveyRays = 64;
constexpr int FeaturePointRays = 160;
constexpr float BareWallConfidence = 0.5f;  ///< at most, where other surfaces reach 1

// PurposeCount has to stay last, as RandomFor uses it to space the seeds of successive frames.
enum Purpose { ForDepth, ForRaycast, ForSurvey, ForFeaturePoints, PurposeCount };

Vector2 AnyScreenPoint(Random& random) {
    const float x = random.Range(-1.0f, 1.0f);
    return {x, random.Range(-1.0f, 1.0f)};
}

}  // namespace

// The parameter is moved from at once, so everything below reads the member, which must be
// declared before the members built from it.
SimulatedPhone::SimulatedPhone(Room simulatedRoom)
    : room(std::move(simulatedRoom)),
      shape(room),
      stance(room.phone.start),
      tracksFrom(SecondsToInitialize),
      trackedPose(stance.CameraPose()),
      planeFinder(room.phone.seed),
      posterFinder(room) {}

// The offset applies in session space, on top of earlier drift. While tracking, anchors stay put
// in the room and so move in the session together with the map.
void SimulatedPhone::Drift(const Vector3& offset, float yawDegrees) {
    const Pose drifted = Pose{offset, YawRotation(yawDegrees)} * roomToSession;
    if (isTrackingLost) {
        // Drifted times this pose is the old roomToSession: it is the move within the room that
        // offsets the drift for poses kept in room space. It needs the old value, so it comes
        // before the assignment below.
        anchors.Displace(Inverse(drifted) * roomToSession);
        planeFinder.ForgetAll();
    }
    roomToSession = drifted;
    isMapRevised = true;
}

Support SimulatedPhone::CheckAvailability() {
    // The first five polls are undecided; the sixth and later ones say supported.
    return ++availabilityPolls < PollsUntilAvailable ? Support::Undecided : Support::Supported;
}

CameraFrame SimulatedPhone::Update(const FrameRequest& request) {
    now += request.deltaSeconds;
    const bool wasTracking = IsTracking();
    notTracking = FollowTracking();
    if (IsTracking() != wasTracking) isMapRevised = true;

    // A raw depth image is worked out from a camera image, so it comes a frame after it.
    if (!IsTracking()) {
        rawExposure.reset();
    } else if (wasTracking && (!rawExposure || exposure.time - rawExposure->time >= DepthInterval)) {
        // Here `exposure` is still that of the previous frame, so this must come before it is
        // replaced below.
        rawExposure = exposure;
    }

    // The sensor lies along the phone's long side.
    const int quarterTurns = request.screenSize.y > request.screenSize.x ? 1 : 0;
    exposure = {exposure.frame + 1, now, stance.CameraPose() * Pose{{}, ScreenRoll(-quarterTurns)}};
    CameraFrame frame = DepthSensor::Optics.FrameOn(request.screenSize, quarterTurns, exposure.sensorPose);
    // Dividing by the height makes the half extent's y the tangent of half the field of view. At
    // 60 degrees, a screen of 1080 by 2400 gives about 0.26 by 0.58.
    view = {frame.pose, request.screenSize / request.screenSize.y * std::tan(frame.fieldOfView * DegToRad / 2.0f)};
    if (IsTracking()) trackedPose = roomToSession * frame.pose;

    // A revised map does not wait for the interval, so a gain or loss of tracking reaches the
    // reported planes in the same frame.
    if (now >= nextSurvey || isMapRevised) {
        Survey(request);
        ReportTrackables();
    }

    frame.notTracking = notTracking;
    frame.timestamp = UptimeAtStart + now;
    frame.pose = trackedPose;
    return frame;
}

void SimulatedPhone::SetPaused(bool value) {
    if (!value) isBackFromPause = true;
}

/// The picture follows the phone even while its tracked pose does not.
void SimulatedPhone::SubmitPicture(DrawList& list, const Matrix4x4& sessionToWorld) {
    if (!picture) picture.emplace(room, shape);
    // Maps the true camera onto the tracked one. While tracking this equals roomToSession;
    // otherwise trackedPose stands still and the room moves around it instead.
    const Pose roomPose = trackedPose * Inverse(view.cameraPose);
    picture->Submit(list, sessionToWorld * ToMatrix(roomPose));
}

Support SimulatedPhone::DepthSupport() const {
    if (!hasTracked) return Support::Undecided;
    return room.phone.hasDepth ? Support::Supported : Support::Unsupported;
}

std::optional<DepthImages> SimulatedPhone::TryGetDepth(DepthKind kind) {
    if (!room.phone.hasDepth || !rawExposure) return std::nullopt;

    const Exposure& taken = kind == DepthKind::Raw ? *rawExposure : exposure;
    LazyDepth& depth = kind == DepthKind::Raw ? rawDepth : smoothedDepth;
    // Measures at most once per exposure and kind, and not at all in frames when nobody asks.
    if (depth.measuredFrame != taken.frame) {
        depth.measuredFrame = taken.frame;
        depthSensor.Measure(shape, taken.sensorPose, kind, RandomFor(taken.frame, ForDepth), depth.buffer);
    }
    return depth.buffer.Images(UptimeAtStart + taken.time);
}

std::optional<float> SimulatedPhone::TryRaycastDepth(const Ray& sessionRay) {
    if (!room.phone.hasDepth || !rawExposure) return std::nullopt;

    const auto hit = shape.TryHit(Inverse(roomToSession).TransformRay(sessionRay));
    if (!hit || hit->distance > DepthSensor::MaxDepth) return std::nullopt;
    // Seeded afresh on each call, so equal rays within a frame get the same noise.
    Random random = RandomFor(exposure.frame, ForRaycast);
    return DepthSensor::Noisy(hit->distance, random);
}

/// A plane moves only with the map, so an anchor on one needs nothing more than any other.
TrackableId SimulatedPhone::AddAnchor(const Pose& pose, TrackableId) {
    const TrackableId id = ids.Next();
    // Kept in room space; Anchor() applies the roomToSession of the moment when it is read.
    anchors.Add(id, Inverse(roomToSession) * pose, now);
    return id;
}

AnchorData SimulatedPhone::Anchor(TrackableId anchor) const {
    AnchorData data = anchors.Read(anchor, now, IsTracking());
    data.pose = roomToSession * data.pose;
    return data;
}

void SimulatedPhone::ReadFeaturePoints(FeaturePoints& points) {
    if (!IsTracking()) return;

    Random random = RandomFor(exposure.frame, ForFeaturePoints);
    for (int i = 0; i < FeaturePointRays; ++i) {
        const Ray ray = view.RayThrough(AnyScreenPoint(random));
        const auto hit = shape.TryHit(ray);
        if (!hit || hit->distance > DepthSensor::MaxDepth) continue;

        const bool isBare = shape.Faces()[hit->face].kind == FaceKind::Wall;
        // The noise shifts the point along its ray, so it still appears at the same place on the
        // screen.
        points.positions.push_back(
            roomToSession.TransformPoint(ray.GetPoint(DepthSensor::Noisy(hit->distance, random))));
        points.confidences.push_back(random.Range(0.0f, isBare ? BareWallConfidence : 1.0f));
    }
}

NotTrackingReason SimulatedPhone::FollowTracking() {
    // While tracking is lost this moves on with every frame, so tracking returns 0.3 s after the
    // last lost one. The maximum keeps a resume from cutting the start short: at 0.1 s it would
    // give 0.4, and 0.6 stands.
    if (isTrackingLost || isBackFromPause) tracksFrom = std::max(tracksFrom, now + SecondsToRelocalize);
    isBackFromPause = false;

    if (isTrackingLost) return NotTrackingReason::TooFewFeatures;
    if (now < tracksFrom) return hasTracked ? NotTrackingReason::Relocalizing : NotTrackingReason::Initializing;
    hasTracked = true;
    return NotTrackingReason::None;
}

void SimulatedPhone::Survey(const FrameRequest& request) {
    nextSurvey = now + SurveyInterval;
    // The poster finder is told even when there is no view, unlike the plane finder, which is left
    // alone until tracking is back.
    posterFinder.Look(shape, IsTracking() ? std::optional(view) : std::nullopt, request.imageLibrary, now, ids);
    if (!IsTracking()) return;

    Random random = RandomFor(exposure.frame, ForSurvey);
    for (int i = 0; i < SurveyRays; ++i) {
        const auto hit = shape.TryHit(view.RayThrough(AnyScreenPoint(random)));
        if (hit) planeFinder.See(shape.Faces()[hit->face], *hit, request.planeDetection, now);
    }
    planeFinder.Settle(now, ids);
}

void SimulatedPhone::ReportTrackables() {
    if (isMapRevised) {
        // Revisions come before the reports, so that these already carry them.
        planeFinder.ReviseAll();
        posterFinder.ReviseAll();
        isMapRevised = false;
    }
    planes = planeFinder.Report(roomToSession, IsTracking() ? TrackingState::Tracking : TrackingState::Limited);
    images = posterFinder.Report(roomToSession);
}

Random SimulatedPhone::RandomFor(long frameNumber, int purpose) const {
    // The seed fills the upper half and frame and purpose the lower, so uses do not share a
    // sequence: in frame 10 the survey adds 42 and feature points 43, and depth in frame 11 adds
    // 44. The same room seed and frame repeat the same numbers.
    return Random((static_cast<std::uint64_t>(room.phone.seed) << 32) + frameNumber * PurposeCount + purpose);
}

}  // namespace ar
