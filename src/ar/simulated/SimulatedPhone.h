#pragma once

#include "ar/simulated/DepthSensor.h"
#include "ar/simulated/PlaneFinder.h"
#include "ar/simulated/PosterFinder.h"
#include "ar/simulated/RoomPicture.h"

namespace ar {

/// A phone in a room that a file describes. It knows the room only as a phone would: after a while, where it has
/// looked, and with errors. The same calls give the same results, whether or not frames are drawn.
class SimulatedPhone final : public Provider {
public:
    explicit SimulatedPhone(Room simulatedRoom);

    [[nodiscard]] const Room& Truth() const { return room; }
    [[nodiscard]] const RoomShape& Shape() const { return shape; }

    /// In the room's own space, whatever the map has drifted to. The next frame shows it.
    [[nodiscard]] const ar::Stance& Stance() const { return stance; }
    void SetStance(const ar::Stance& value) { stance = value; }

    /// While it is lost the camera's pose stands still. Finding the room again takes a moment.
    void SetTrackingLost(bool isLost) { isTrackingLost = isLost; }

    /// Corrects the map: the camera and all that is tracked turn about the origin, then move.
    /// While tracking is lost the phone cannot know of it: its anchors stay behind, and it has to find its planes anew.
    void Drift(const Vector3& offset, float yawDegrees);

    Support CheckAvailability() override;
    CameraFrame Update(const FrameRequest& request) override;
    void SetPaused(bool value) override;
    void SubmitPicture(DrawList& list, const Matrix4x4& sessionToWorld) override;

    [[nodiscard]] Support DepthSupport() const override;
    std::optional<DepthImages> TryGetDepth(DepthKind kind) override;
    std::optional<float> TryRaycastDepth(const Ray& sessionRay) override;

    TrackableId AddAnchor(const Pose& pose, TrackableId plane) override;
    void RemoveAnchor(TrackableId anchor) override { anchors.Remove(anchor); }
    [[nodiscard]] AnchorData Anchor(TrackableId anchor) const override;

    [[nodiscard]] std::span<const PlaneData> Planes() const override { return planes; }
    [[nodiscard]] std::span<const ImageData> Images() const override { return images; }
    void ReadFeaturePoints(FeaturePoints& points) override;

private:
    /// The moment of a camera image.
    struct Exposure {
        long frame = 0;
        double time = 0.0;
        Pose sensorPose;  ///< in the room
    };

    /// Measured only once somebody asks for it.
    struct LazyDepth {
        DepthBuffer buffer{DepthSensor::Optics.size};
        long measuredFrame = 0;
    };

    [[nodiscard]] bool IsTracking() const { return notTracking == NotTrackingReason::None; }
    [[nodiscard]] NotTrackingReason FollowTracking();
    void Survey(const FrameRequest& request);
    void ReportTrackables();

    /// Depends on nothing but the room's seed, the frame and what the numbers are for.
    [[nodiscard]] Random RandomFor(long frameNumber, int purpose) const;

    Room room;
    RoomShape shape;
    std::optional<RoomPicture> picture;
    ar::Stance stance;
    Pose roomToSession;

    int availabilityPolls = 0;
    double now = 0.0;  ///< seconds since the session began
    double tracksFrom;
    bool hasTracked = false;
    bool isTrackingLost = false;
    bool isBackFromPause = false;
    NotTrackingReason notTracking = NotTrackingReason::Initializing;
    Pose trackedPose;  ///< of the camera, in session space
    RoomView view;

    Exposure exposure;
    std::optional<Exposure> rawExposure;
    DepthSensor depthSensor;
    LazyDepth rawDepth;
    LazyDepth smoothedDepth;

    TrackableIds ids;
    AnchorSet anchors;
    PlaneFinder planeFinder;
    PosterFinder posterFinder;
    double nextSurvey = 0.0;
    bool isMapRevised = false;
    std::vector<PlaneData> planes;
    std::vector<ImageData> images;
};

}  // namespace ar
