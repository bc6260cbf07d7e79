#pragma once

#include "ar/AnchorSet.h"
#include "ar/DepthBuffer.h"
#include "ar/recorded/Recording.h"
#include "engine/render/Image.h"

namespace ar {

/// Replays a recording from the session's start and then holds its last frame. It has depth and anchors, but no
/// planes. Images that lie on their side are turned upright.
class RecordedProvider final : public Provider {
public:
    /// Throws a `FileError` for a recording that cannot be played.
    explicit RecordedProvider(const std::string& folder);

    [[nodiscard]] bool HasEnded() const { return Now() >= recording.depth.back().time; }

    Support CheckAvailability() override { return Support::Supported; }
    CameraFrame Update(const FrameRequest& request) override;
    void SubmitPicture(DrawList& list, const Matrix4x4& sessionToWorld) override;

    [[nodiscard]] Support DepthSupport() const override { return Support::Supported; }
    std::optional<DepthImages> TryGetDepth(DepthKind kind) override;
    std::optional<float> TryRaycastDepth(const Ray& sessionRay) override;

    TrackableId AddAnchor(const Pose& pose, TrackableId plane) override;
    void RemoveAnchor(TrackableId anchor) override { anchors.Remove(anchor); }
    [[nodiscard]] AnchorData Anchor(TrackableId anchor) const override { return anchors.Read(anchor, elapsed, true); }

private:
    /// On the recording's clock, which runs on after its end.
    [[nodiscard]] double Now() const { return recording.depth.front().time + elapsed; }

    void LoadDepth(const Recording::TimedFile& file);
    [[nodiscard]] Image DepthAsPicture() const;

    Recording recording;
    int quarterTurns;
    double elapsed = 0.0;
    CameraFrame frame;
    TrackableIds ids;
    AnchorSet anchors;

    DepthBuffer depth;
    const Recording::TimedFile* depthFile = nullptr;

    MaterialPtr picture;
    const Recording::TimedFile* pictureFile = nullptr;
};

}  // namespace ar
