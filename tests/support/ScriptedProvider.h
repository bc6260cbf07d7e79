/*
 * Answers the AR provider's calls from plain fields that a test may change between frames. Planes
 * and anchors are kept in vectors, and their ids are derived from the vector's size when they are
 * added. Depth queries give nothing, whatever support is reported.
 */
#pragma once

#include "ar/Provider.h"
#include "omvira/Prelude.h"

namespace omvira {

/// An AR service that says whatever a test sets. The phone is 1.5 m above the origin and looks down along +z.
struct ScriptedProvider : ar::Provider {
    ar::Support availability = ar::Support::Supported;
    ar::Support depthSupport = ar::Support::Supported;
    ar::CameraFrame frame{.notTracking = ar::NotTrackingReason::None,
                          .pose = {{0.0f, 1.5f, 0.0f}, Euler(30.0f, 0.0f, 0.0f)}};
    std::vector<ar::PlaneData> planes;
    std::vector<ar::AnchorData> anchors;

    /// A square of 4 m around the pose, whose up axis is its normal.
    void AddPlane(const Pose& pose, ar::PlaneAlignment alignment) {
        // Ids count from 1: the first plane is added while the vector is empty and gets 0 + 1.
        planes.push_back({.id = static_cast<ar::TrackableId>(planes.size() + 1),
                          .revision = 1,
                          .pose = pose,
                          .alignment = alignment,
                          .boundary = {{-2.0f, -2.0f}, {-2.0f, 2.0f}, {2.0f, 2.0f}, {2.0f, -2.0f}}});
    }

    ar::Support CheckAvailability() override { return availability; }
    // The request is ignored, and the same frame comes back until a test edits `frame`.
    ar::CameraFrame Update(const ar::FrameRequest&) override { return frame; }
    void SubmitPicture(DrawList&, const Matrix4x4&) override {}
    [[nodiscard]] ar::Support DepthSupport() const override { return depthSupport; }
    std::optional<ar::DepthImages> TryGetDepth(ar::DepthKind) override { return std::nullopt; }
    std::optional<float> TryRaycastDepth(const Ray&) override { return std::nullopt; }
    // The id is the size after the push, so the first anchor is 1 and sits at index 0. The second
    // argument is ignored.
    ar::TrackableId AddAnchor(const Pose& pose, ar::TrackableId) override {
        anchors.push_back({pose, ar::TrackingState::Tracking, false});
        return static_cast<ar::TrackableId>(anchors.size());
    }
    // Keeps the entry, because erasing it would shift the later anchors away from their ids.
    void RemoveAnchor(ar::TrackableId) override {}
    // Id 0 wraps to a huge index, so `at` throws for it as for an id never given out.
    [[nodiscard]] ar::AnchorData Anchor(ar::TrackableId anchor) const override {
        return anchors.at(static_cast<std::size_t>(anchor) - 1);
    }
    [[nodiscard]] std::span<const ar::PlaneData> Planes() const override { return planes; }
};

}  // namespace omvira
