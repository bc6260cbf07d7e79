#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "omvira/camera/ImageTargetLookup.h"

namespace engine {
struct Image;
struct Pose;
}  // namespace engine

namespace omvira {

class IImageTargetDetector;
class OmviraManager;
class WebcamBackground;

/// Shows content on the printed images that a detector plug-in finds in the device camera's picture.
/// The detector runs in the background, on one picture at a time; no frame waits for it.
class WebcamImageTracking final : public Component {
public:
    static constexpr float IntervalSeconds = 0.1f;  ///< at least, between two analyses
    static constexpr float LostAfterSeconds = 0.6f;
    static constexpr int AnalysisMaxWidth = 640;      ///< pixels; a picture is thinned out by its whole multiples
    static constexpr int TargetMaxSide = 640;         ///< pixels
    static constexpr float PositionSmoothing = 0.5f;  ///< share of a new detection
    static constexpr float RotationSmoothing = 0.5f;

    /// None without a detector, or when no image target has a picture.
    static WebcamImageTracking* TryCreate(SceneObject& host, OmviraManager& omviraManager, WebcamBackground& cameraFeed,
                                          Camera& camera);

    [[nodiscard]] bool IsActive() const;

private:
    struct Analysis;

    struct TrackedImage {
        Ref<SceneObject> anchor;
        float lastSeen = 0.0f;  ///< seconds
        bool isVisible = false;
    };

    void Update() override;
    void OnDestroy() override { detector.reset(); }

    void PrepareTargets(const std::vector<const ImageTargetItem*>& items);
    void StartAnalysis();
    void CollectAnalysis();
    TrackedImage& Track(const ImageTargetItem& item);
    void Show(const ImageTargetItem& item, const Pose& cameraPose);
    static void Hide(TrackedImage& image);

    std::map<std::string, TrackedImage> tracked;
    Ref<OmviraManager> manager;
    Ref<WebcamBackground> feed;
    Ref<Camera> viewCamera;
    ImageTargetLookup lookup;

    /// A running task co-owns these three, and this thread leaves them alone until it is done.
    std::shared_ptr<IImageTargetDetector> detector;
    std::shared_ptr<Analysis> pending;
    std::shared_ptr<Image> pixels;

    float nextAnalysis = 0.0f;
    bool reportedFailure = false;
};

}  // namespace omvira
