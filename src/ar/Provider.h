#pragma once

#include <optional>
#include <span>
#include <string>

#include "ar/CpuImage.h"
#include "ar/ImageLibrary.h"
#include "ar/Tracking.h"
#include "engine/Forward.h"
#include "engine/math/Matrix.h"
#include "engine/math/Pose.h"
#include "engine/math/Ray.h"

namespace ar {

enum class Support { Undecided, Unsupported, Supported };

enum class PlaneDetection { None, Horizontal, HorizontalAndVertical };
enum class PlaneAlignment { HorizontalUp, HorizontalDown, Vertical };

/// `Smoothed` is steadier and has fewer holes, but it blurs what a measurement needs.
enum class DepthKind { Raw, Smoothed };

/// What the app wants of the coming frame.
struct FrameRequest {
    double deltaSeconds = 0.0;
    Vector2 screenSize;
    PlaneDetection planeDetection = PlaneDetection::None;
    const ImageLibrary* imageLibrary = nullptr;  ///< none: images are not tracked
};

struct CameraFrame {
    NotTrackingReason notTracking = NotTrackingReason::Initializing;  ///< `None` while tracking
    double timestamp = 0.0;                                           ///< seconds on the camera's clock
    Pose pose;
    float fieldOfView = 60.0f;  ///< degrees from the bottom of the screen to its top

    /// Takes the row vector (x, y, 1) of a viewport point to (u, v) in the depth image, with v = 0 in its first row.
    Matrix4x4 displayMatrix;
};

struct PlaneData {
    TrackableId id{};
    int revision = 0;  ///< grows with every change
    Pose pose;         ///< its up axis is the normal
    PlaneAlignment alignment = PlaneAlignment::HorizontalUp;
    TrackingState state = TrackingState::Tracking;
    std::vector<Vector2> boundary;  ///< convex and clockwise, in the pose's x and z
    TrackableId subsumedBy{};
};

struct AnchorData {
    Pose pose;
    TrackingState state = TrackingState::None;
    bool isPending = true;
};

struct ImageData {
    TrackableId id{};
    int revision = 0;  ///< grows with every change
    std::string name;
    Pose pose;  ///< x to the print's right, z to its top, y out of it
    Vector2 size;
    TrackingState state = TrackingState::Tracking;
};

struct FeaturePoints {
    std::vector<Vector3> positions;
    std::vector<float> confidences;  ///< 0…1
};

struct DepthImages {
    CpuImage depth;  ///< along the optical axis
    CpuImage confidence;
};

/// A source of AR data: a phone's AR service, or something in its place. Poses are in session space, which is the
/// local space of the origin. Whatever it hands out stands until the next `Update`.
class Provider {
public:
    virtual ~Provider() = default;

    /// Asked once a frame until it is decided.
    virtual Support CheckAvailability() = 0;

    /// Once a frame while the session runs.
    virtual CameraFrame Update(const FrameRequest& request) = 0;

    /// The app has gone to the background, or come back.
    virtual void SetPaused(bool /*isPaused*/) {}

    /// Adds the camera picture to a drawn frame, in the background queue. The depth that it leaves is overwritten.
    virtual void SubmitPicture(DrawList& list, const Matrix4x4& sessionToWorld) = 0;

    [[nodiscard]] virtual Support DepthSupport() const = 0;
    virtual std::optional<DepthImages> TryGetDepth(DepthKind kind) = 0;

    /// How far along a ray from the camera the measured surface lies.
    virtual std::optional<float> TryRaycastDepth(const Ray& sessionRay) = 0;

    /// With a plane, the anchor keeps to that plane's surface.
    virtual TrackableId AddAnchor(const Pose& pose, TrackableId plane) = 0;
    virtual void RemoveAnchor(TrackableId anchor) = 0;
    [[nodiscard]] virtual AnchorData Anchor(TrackableId anchor) const = 0;

    [[nodiscard]] virtual std::span<const PlaneData> Planes() const { return {}; }
    [[nodiscard]] virtual std::span<const ImageData> Images() const { return {}; }

    /// The points that tracking holds on to in this frame.
    virtual void ReadFeaturePoints(FeaturePoints& /*points*/) {}
};

}  // namespace ar
