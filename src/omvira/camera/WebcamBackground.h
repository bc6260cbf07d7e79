#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/media/WebcamTexture.h"
#include "engine/scene/Component.h"
#include "omvira/camera/CameraDeviceSelector.h"
#include "omvira/camera/CameraIntrinsics.h"

namespace omvira {

class OmviraManager;

/// Shows a device camera's picture behind the scene in Desktop mode, on a quad far in front of the view camera.
class WebcamBackground final : public Component {
public:
    static constexpr float FarPlaneFraction = 0.9f;
    static constexpr int RequestedWidth = 1280;  ///< pixels
    static constexpr int RequestedHeight = 720;  ///< pixels
    static constexpr int RequestedFps = 30;
    static constexpr float PermissionTimeoutSeconds = 20.0f;
    static constexpr float StartTimeoutSeconds = 4.0f;
    static constexpr int MinimumValidSize = 32;  ///< pixels; anything narrower stands in while a camera starts

    void Initialize(Camera* camera, OmviraManager* omviraManager);

    [[nodiscard]] bool IsRunning() const { return HasPicture() && webcam->IsPlaying(); }
    [[nodiscard]] bool IsEnabledInConfig() const;

    /// None unless running.
    [[nodiscard]] const engine::Texture* Texture() const { return IsRunning() ? webcam->Picture().get() : nullptr; }
    [[nodiscard]] bool IsFlippedVertically() const { return webcam && webcam->Orientation().isVerticallyMirrored; }
    /// The picture is shown turned by half a turn.
    [[nodiscard]] bool IsUpsideDown() const {
        return webcam && std::abs(webcam->Orientation().rotationAngle) % 360 == 180;
    }

    /// None unless the picture is running and fitted, and does not lie on its side.
    [[nodiscard]] std::optional<CameraIntrinsics> TryGetIntrinsics() const;

    [[nodiscard]] bool IsImageHidden() const { return imageHidden; }
    void SetImageHidden(bool hidden);

    /// Goes on to the next camera, and after the last one to off. Ignored while a camera is still opening.
    void CycleCamera();

    /// Logs a notice and raises `Notification` with it.
    void Notify(const std::string& message) const;

    Event<const std::string&> Notification;

    /// A camera has opened, failed to open or gone off.
    Event<> StateChanged;

private:
    void Start() override;
    void BeginFrame() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Routine StartPreferredCamera();
    Routine OpenCamera(int index);
    void StartCamera(const std::string& name, const Material& baseMaterial);
    void ReportOutcome(const std::string& name);
    void StopCamera();

    [[nodiscard]] bool HasPicture() const { return webcam && webcam->Width() >= MinimumValidSize; }

    Ref<Camera> viewCamera;
    Ref<OmviraManager> manager;
    std::vector<CameraDeviceInfo> devices;
    std::optional<WebcamTexture> webcam;
    Ref<SceneObject> quad;
    MaterialPtr material;
    int currentIndex = CameraDeviceSelector::Off;
    bool busy = false;
    bool imageHidden = false;
};

}  // namespace omvira
