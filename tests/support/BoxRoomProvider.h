#pragma once

#include "ar/DepthBuffer.h"
#include "ar/Lens.h"
#include "support/BoxRoom.h"

namespace omvira {

/// An AR service in a `BoxRoom` whose every answer a test can set. Its sensor lies on its side, as a phone's does.
struct BoxRoomProvider : ar::Provider {
    BoxRoom room;
    Pose pose{{0.0f, 1.5f, 0.0f}, Euler(40.0f, 0.0f, 0.0f)};
    ar::Lens lens{{160, 120}, {130.0f, 130.0f}, {80.0f, 60.0f}};
    bool flipsRows = false;
    bool hasDepth = true;
    bool takesImages = true;  ///< off: the last image stays the newest
    bool hasRaycasts = true;
    ar::Support depthSupport = ar::Support::Supported;
    Matrix4x4 (*alterDisplay)(const Matrix4x4&) = nullptr;
    std::vector<ar::AnchorData> anchors;
    std::vector<ar::PlaneData> planes;
    ar::FeaturePoints featurePoints;

    ar::CameraFrame Update(const ar::FrameRequest& request) override {
        seconds += request.deltaSeconds;
        const Pose sensorPose{pose.position, pose.rotation * Inverse(ar::ScreenRoll(1))};
        if (takesImages) TakeImage(sensorPose);
        ar::CameraFrame frame = lens.FrameOn(request.screenSize, 1, sensorPose);
        frame.notTracking = ar::NotTrackingReason::None;
        frame.timestamp = seconds;
        if (alterDisplay) frame.displayMatrix = alterDisplay(frame.displayMatrix);
        return frame;
    }

    std::optional<ar::DepthImages> TryGetDepth(ar::DepthKind) override {
        return hasDepth ? std::optional(depth.Images(imageSeconds)) : std::nullopt;
    }

    std::optional<float> TryRaycastDepth(const Ray& ray) override {
        const float distance = room.Raycast(ray).distance;
        return hasRaycasts && distance < MaxDistance ? std::optional(distance) : std::nullopt;
    }

    ar::TrackableId AddAnchor(const Pose& anchorPose, ar::TrackableId) override {
        anchors.push_back({anchorPose, ar::TrackingState::Tracking, false});
        return static_cast<ar::TrackableId>(anchors.size());
    }

    [[nodiscard]] ar::AnchorData Anchor(ar::TrackableId id) const override {
        return anchors[static_cast<std::size_t>(id) - 1];
    }

    void RemoveAnchor(ar::TrackableId) override {}
    ar::Support CheckAvailability() override { return ar::Support::Supported; }
    void SubmitPicture(DrawList&, const Matrix4x4&) override {}
    [[nodiscard]] ar::Support DepthSupport() const override { return depthSupport; }
    [[nodiscard]] std::span<const ar::PlaneData> Planes() const override { return planes; }
    void ReadFeaturePoints(ar::FeaturePoints& points) override { points = featurePoints; }

private:
    static constexpr float MaxDistance = 20.0f;

    void TakeImage(const Pose& sensorPose) {
        imageSeconds = seconds;
        for (int y = 0; y < lens.size.y; ++y) {
            for (int x = 0; x < lens.size.x; ++x) {
                const Vector3 direction = lens.ToDirection(Vector2(x, y) + 0.5f);
                const float distance = room.Raycast({sensorPose.position, sensorPose.rotation * direction}).distance;
                const int millimeters = distance < MaxDistance ? RoundToInt(1000.0f * distance / Length(direction)) : 0;
                depth.Set(x, flipsRows ? lens.size.y - 1 - y : y, static_cast<std::uint16_t>(millimeters), 255);
            }
        }
    }

    ar::DepthBuffer depth{lens.size};
    double seconds = 0.0;
    double imageSeconds = 0.0;
};

}  // namespace omvira
