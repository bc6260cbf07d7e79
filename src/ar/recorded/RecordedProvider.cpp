/*
 * Plays a recording back as though a phone were tracking right now. `Update` moves the clock,
 * loads the depth image that is due and places the camera by the recorded poses; the picture, the
 * depth images and the ray casts then work from what it has left. Until the first `Update` there
 * is no depth image, and those calls give nothing. Entries of the recording are told apart by
 * address, so a file is read again only when playback reaches another one.
 */
#include "ar/recorded/RecordedProvider.h"

#include "ar/DisplayMapping.h"
#include "ar/recorded/SensorFiles.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace ar {
namespace {

constexpr std::string_view PictureShader = "AR Camera Picture";
constexpr double SameMomentSeconds = 0.02;  ///< between a depth image and its confidence image
constexpr int RaycastRefinements = 3;
constexpr float FirstRaycastGuess = 2.0f;  ///< metres
constexpr float DarkestDepth = 6000.0f;    ///< millimetres, in the picture of a recording without colour

/// The turn of the screen against the sensor that keeps the picture most nearly upright.
int UprightQuarterTurns(const Recording& recording) {
    Vector3 upInSensor;
    // The sum need not be divided by the number of poses, since only its direction matters when
    // the four turns are compared.
    for (const auto& timed : recording.poses) upInSensor += Inverse(timed.pose.rotation) * Axis::Up;

    const auto uprightness = [&](int turns) { return Dot(ScreenRoll(turns) * Axis::Up, upInSensor); };
    return std::max({0, 1, 2, 3}, [&](int a, int b) { return uprightness(a) < uprightness(b); });
}

/// Empty when the recording has none for that moment.
std::vector<std::uint8_t> ConfidenceAt(const Recording& recording, double time) {
    if (recording.confidence.empty()) return {};
    // Searching half the tolerance ahead also finds an image stamped slightly later than the
    // depth: for a depth image at 1.000 s the search goes to 1.010 s, which takes in one at 1.008
    // s.
    const auto& file = LatestAt(recording.confidence, time + SameMomentSeconds / 2.0);
    if (std::abs(file.time - time) > SameMomentSeconds) return {};
    return SensorFiles::LoadConfidence(file.path, recording.lens.size);
}

}  // namespace

RecordedProvider::RecordedProvider(const std::string& folder)
    : recording(Recording::Load(folder)), quarterTurns(UprightQuarterTurns(recording)), depth(recording.lens.size) {}

CameraFrame RecordedProvider::Update(const FrameRequest& request) {
    // The first update adds no time, because no depth image is loaded yet.
    if (depthFile) elapsed += request.deltaSeconds;
    if (const auto& file = LatestAt(recording.depth, Now()); &file != depthFile) LoadDepth(file);

    // Past the last depth image the camera stays where it was at that moment, while the timestamp
    // runs on.
    const Pose sensorPose = recording.PoseAt(std::min(Now(), recording.depth.back().time));
    frame = recording.lens.FrameOn(request.screenSize, quarterTurns, sensorPose);
    frame.notTracking = NotTrackingReason::None;
    frame.timestamp = Now();
    return frame;
}

void RecordedProvider::SubmitPicture(DrawList& list, const Matrix4x4&) {
    if (!picture) picture = Material::Create(Shader::Find(PictureShader));
    if (!picture || !depthFile) return;

    const bool hasColor = !recording.color.empty();
    // Without colour the picture is made from the loaded depth image and changes along with it.
    const auto* file = hasColor ? &LatestAt(recording.color, Now()) : depthFile;
    if (file != pictureFile) {
        pictureFile = file;
        Image image = hasColor ? SensorFiles::LoadColor(file->path) : DepthAsPicture();
        picture->SetMainTexture(
            std::make_shared<Texture>("Camera Picture", std::move(image), TextureSettings{TextureFilter::Linear}));
    }
    // Set at each call, as the mapping can change with the screen while the picture stays the
    // same.
    SetDisplayMapping(*picture, frame.displayMatrix);
    list.items.push_back({PrimitiveMesh(Primitive::Quad).get(), picture.get()});
}

std::optional<DepthImages> RecordedProvider::TryGetDepth(DepthKind) {
    return depthFile ? std::optional(depth.Images(depthFile->time)) : std::nullopt;
}

/// The sensor has moved on since it took the image, so the pixel that the ray meets depends on how far it goes.
std::optional<float> RecordedProvider::TryRaycastDepth(const Ray& sessionRay) {
    if (!depthFile) return std::nullopt;
    // In the sensor's space at the time of the image, z is the depth that the pixels hold.
    const Ray ray = Inverse(recording.PoseAt(depthFile->time)).TransformRay(sessionRay);
    // Written as a negation so that a NaN is refused as well.
    if (!(ray.direction.z > 0.0f)) return std::nullopt;

    float distance = FirstRaycastGuess;
    // Each round looks up the depth at the pixel where the current guess lands, then moves the
    // guess along the ray to that depth. A ray from the image's own viewpoint would land on the
    // same pixel at any distance; the further it starts from there, the more the rounds matter.
    for (int i = 0; i < RaycastRefinements; ++i) {
        const Vector2 pixel = recording.lens.ToPixel(ray.GetPoint(distance));
        if (!Rect::FromMinMax({}, recording.lens.size).Contains(pixel)) return std::nullopt;
        const float meters = static_cast<float>(depth.Millimeters(ToInt(pixel.x), ToInt(pixel.y))) / 1000.0f;
        // With a depth of 2.1 m, a ray that starts at z = 0.1 and gains 0.8 per metre has (2.1 -
        // 0.1) / 0.8 = 2.5 m to go.
        distance = (meters - ray.origin.z) / ray.direction.z;
        // Zero marks a pixel without a measurement, and a distance that is not positive puts the
        // surface behind the ray's start.
        if (meters == 0.0f || distance <= 0.0f) return std::nullopt;
    }
    return distance;
}

TrackableId RecordedProvider::AddAnchor(const Pose& pose, TrackableId) {
    const TrackableId id = ids.Next();
    anchors.Add(id, pose, elapsed);
    return id;
}

void RecordedProvider::LoadDepth(const Recording::TimedFile& file) {
    depthFile = &file;
    const Vector2Int size = recording.lens.size;
    const std::vector<std::uint16_t> units = SensorFiles::LoadDepth(file.path, size);
    const std::vector<std::uint8_t> confidence = ConfidenceAt(recording, file.time);

    constexpr int PerMillimeter = Recording::DepthUnitsPerMillimeter;
    for (int y = 0, i = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x, ++i) {
            // Adding half the divisor rounds to the nearest: with 5 units to a millimetre, 13
            // units would give (13 + 2) / 5 = 3, not 2.
            const auto millimeters = static_cast<std::uint16_t>((units[i] + PerMillimeter / 2) / PerMillimeter);
            const std::uint8_t trust = confidence.empty() ? 255 : confidence[i];
            // Without a confidence image each measured pixel gets full trust. A pixel without
            // depth gets none, whatever its confidence says.
            depth.Set(x, y, millimeters, millimeters == 0 ? 0 : trust);
        }
    }
}

Image RecordedProvider::DepthAsPicture() const {
    Image image(recording.lens.size.x, recording.lens.size.y);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float millimeters = depth.Millimeters(x, y);
            // Pixels without a measurement keep the new image's own colour. The others darken with
            // distance: 1500 mm lies a quarter of the way from white to black.
            if (millimeters > 0.0f) {
                image.At(x, y) = ToColor32(Lerp(Colors::White, Colors::Black, millimeters / DarkestDepth));
            }
        }
    }
    return image;
}

}  // namespace ar
