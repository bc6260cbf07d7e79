/*
 * Plays an AR device inside a BoxRoom by casting a ray for each sensor pixel. Update moves the
 * clock on, takes a depth image from the current pose unless images are held back, and returns the
 * matching camera frame; TryGetDepth then hands out the last image with the time it was taken.
 * Tests steer it through the public fields between frames.
 */
#pragma once

#include "ar/DepthBuffer.h"
#include "ar/Lens.h"
#include "support/BoxRoom.h"
#include "support/ScriptedProvider.h"

namespace omvira {

/// An AR service in a `BoxRoom` whose `frame` follows its `pose`. Its sensor lies on its side, as a phone's does.
struct BoxRoomProvider : ScriptedProvider {
    BoxRoom room;
    Pose pose{{0.0f, 1.5f, 0.0f}, Euler(40.0f, 0.0f, 0.0f)};
    ar::Lens lens{{160, 120}, {130.0f, 130.0f}, {80.0f, 60.0f}};
    bool flipsRows = false;
    bool hasDepth = true;
    bool takesImages = true;  ///< off: the last image stays the newest
    bool hasRaycasts = true;
    Matrix4x4 (*alterDisplay)(const Matrix4x4&) = nullptr;
    ar::FeaturePoints featurePoints;

    ar::CameraFrame Update(const ar::FrameRequest& request) override {
        seconds += request.deltaSeconds;
        // Undoes the same quarter-turn setting, 1, that FrameOn gets below; the two must agree, or
        // depth and display would be turned against each other.
        const Pose sensorPose{pose.position, pose.rotation * Inverse(ar::ScreenRoll(1))};
        // When skipped, the depth and its time stay old while the frame's timestamp moves on.
        if (takesImages) TakeImage(sensorPose);
        frame = lens.FrameOn(request.screenSize, 1, sensorPose);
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

    void ReadFeaturePoints(ar::FeaturePoints& points) override { points = featurePoints; }

private:
    static constexpr float MaxDistance = 20.0f;

    void TakeImage(const Pose& sensorPose) {
        imageSeconds = seconds;
        for (int y = 0; y < lens.size.y; ++y) {
            for (int x = 0; x < lens.size.x; ++x) {
                const Vector3 direction = lens.ToDirection(Vector2(x, y) + 0.5f);
                const float distance = room.Raycast({sensorPose.position, sensorPose.rotation * direction}).distance;
                // Dividing by the direction's length turns distance along the ray into depth along
                // the lens axis: 2.5 m at length 1.25 is stored as 2000. A miss is infinite, fails
                // the comparison and becomes 0.
                const int millimeters = distance < MaxDistance ? RoundToInt(1000.0f * distance / Length(direction)) : 0;
                depth.Set(x, flipsRows ? lens.size.y - 1 - y : y, static_cast<std::uint16_t>(millimeters), 255);
            }
        }
    }

    // Takes its size once from lens, which must therefore be declared earlier.
    ar::DepthBuffer depth{lens.size};
    double seconds = 0.0;
    double imageSeconds = 0.0;
};

}  // namespace omvira
