#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

class OmviraManager;
class OmviraObject;
class WebcamImageTracking;
struct ImageTargetItem;

/// Stands in for image recognition in Desktop mode: lays the images on the floor in a row ahead of its object, and
/// finds each when it comes into view. The row gives way to real prints while a webcam detector can see them.
class DesktopImageTargetSimulator final : public Component {
public:
    static constexpr float Spacing = 0.15f;             ///< metres between two images
    static constexpr float RowDistance = 0.6f;          ///< metres
    static constexpr float HeightAboveGround = 0.001f;  ///< metres
    static constexpr float SeenCheckSeconds = 0.5f;
    static constexpr float SeenDistance = 4.0f;  ///< metres from the camera

    void Initialize(OmviraManager* omviraManager);

    [[nodiscard]] bool IsRecognisingWebcamImages() const;
    [[nodiscard]] bool ShowsFloorImages() const;
    /// As of the last check.
    [[nodiscard]] bool IsSeen(std::string_view imageName) const;

private:
    struct SimulatedImage {
        const ImageTargetItem* item = nullptr;  ///< in the manager's configuration
        Ref<OmviraObject> content;
        Bounds bounds;  ///< in the world
        bool isSeen = false;
    };

    void Start() override;
    void Update() override;

    void LayOutRow();
    void CreateImage(const ImageTargetItem& item, const Vector3& localPosition);
    void StartWebcamRecognition();
    void UpdateRow();
    [[nodiscard]] bool IsInSight(const SimulatedImage& image, const Camera& camera) const;

    Ref<OmviraManager> manager;
    std::vector<SimulatedImage> simulated;
    Ref<SceneObject> floorTargets;
    float nextSeenCheck = 0.0f;
    Ref<WebcamImageTracking> liveTracking;
    Subscription feedStateChanged;
};

}  // namespace omvira
