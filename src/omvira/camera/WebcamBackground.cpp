/*
 * Runs the device camera and shows its picture on a quad in front of the view camera. Start and
 * CycleCamera launch routines: StartPreferredCamera asks for permission, lists the devices and
 * picks one, and OpenCamera closes the old camera, starts the new one and waits for its first
 * picture. The busy flag covers these waits and keeps CycleCamera and BeginFrame from starting
 * another routine meanwhile. ReportOutcome then shows the quad or gives up, and LateUpdate fits
 * the quad to the view as long as there is a picture.
 */
#include "omvira/camera/WebcamBackground.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "omvira/camera/CameraFeedLayout.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/core/utility/OmviraLog.h"

namespace omvira {
namespace {

constexpr std::string_view CameraPermission = "android.permission.CAMERA";

/// Ends with the user's answer, whichever it is, or when none comes.
Routine RequestPermission() {
    if (Device::Current().HasPermission(CameraPermission)) co_return;

    // Shared, because the answer may come after this routine has ended.
    const auto isAnswered = std::make_shared<bool>(false);
    Device::Current().RequestPermission(CameraPermission, [isAnswered] { *isAnswered = true; });
    // Without the deadline a request that is never answered would keep the caller busy for good.
    const float deadline = Time::Now() + WebcamBackground::PermissionTimeoutSeconds;
    while (!*isAnswered && Time::Now() < deadline) {
        co_await Wait::NextFrame;
    }
}

void LogDevices(const std::vector<CameraDeviceInfo>& devices) {
    std::vector<std::string> names;
    for (const CameraDeviceInfo& device : devices) names.push_back(device.name);
    OmviraLog::Info("Cameras found: " + (names.empty() ? "none" : Joined(names, ", ")));
}

}  // namespace

void WebcamBackground::Initialize(Camera* camera, OmviraManager* omviraManager) {
    viewCamera = camera;
    manager = omviraManager;
}

bool WebcamBackground::IsEnabledInConfig() const {
    return manager && manager->Config().useDeviceCamera;
}

std::optional<CameraIntrinsics> WebcamBackground::TryGetIntrinsics() const {
    // Only pictures turned by 0 or 180 degrees have intrinsics; at 90 the remainder is 90, and the
    // picture's width and height are swapped on screen.
    if (!IsRunning() || !quad || webcam->Orientation().rotationAngle % 180 != 0) return std::nullopt;

    // Until its first fitting, after the frame in which the camera opened, the quad stands at the eye.
    const float quadHeight = std::abs(quad->LocalScale().y);
    if (quadHeight == 0.0f || quad->LocalPosition().z <= 0.0f) return std::nullopt;
    return CameraIntrinsics::FromDisplayedImage(webcam->Width(), webcam->Height(), quad->LocalPosition().z, quadHeight);
}

void WebcamBackground::SetImageHidden(bool hidden) {
    // The wish is kept even without a quad, and ReportOutcome honours it when a camera opens
    // later.
    imageHidden = hidden;
    if (quad) quad->SetActive(!hidden && IsRunning());
}

void WebcamBackground::CycleCamera() {
    if (busy) return;
    // No list yet, or none found last time: go through permission and listing again. Otherwise the
    // known list is used as it stands.
    if (devices.empty()) {
        StartRoutine(StartPreferredCamera());
    } else {
        StartRoutine(OpenCamera(CameraDeviceSelector::Next(currentIndex, static_cast<int>(devices.size()))));
    }
}

void WebcamBackground::Notify(const std::string& message) const {
    OmviraLog::Info(message);
    Notification.Raise(message);
}

void WebcamBackground::Start() {
    if (IsEnabledInConfig() && viewCamera) StartRoutine(StartPreferredCamera());
}

void WebcamBackground::BeginFrame() {
    if (!webcam) return;
    webcam->Refresh();
    // An unplugged camera must not leave its last picture standing.
    if (!busy && !webcam->IsPlaying()) StartRoutine(OpenCamera(CameraDeviceSelector::Off));
}

void WebcamBackground::LateUpdate() {
    if (!HasPicture() || !quad || !viewCamera) return;

    const float distance = viewCamera->farClip * FarPlaneFraction;
    // The height the view spans at that distance: 60 degrees and a distance of 10 give about 11.5.
    const float viewHeight = 2.0f * distance * std::tan(viewCamera->fieldOfView * 0.5f * DegToRad);
    const auto [rotationAngle, isMirrored] = webcam->Orientation();
    const CameraFeedPlacement placement = CameraFeedLayout::Compute(viewHeight, viewCamera->Aspect(), webcam->Width(),
                                                                    webcam->Height(), rotationAngle, isMirrored);

    quad->SetLocalPose({Axis::Forward * distance, Euler(0.0f, 0.0f, placement.rotationDegrees)});
    quad->SetLocalScale(placement.scale);
    if (placement.flipVertical) {
        // Maps v to 1 - v, so 0.25 reads 0.75 and the range stays 0 to 1.
        material->SetTiling({1.0f, -1.0f}, {0.0f, 1.0f});
    } else {
        // The material is shared by successive cameras, so a flip left by the last one has to be
        // undone.
        material->SetTiling({1.0f, 1.0f});
    }
}

void WebcamBackground::OnDestroy() {
    StopCamera();
    ObjectUtility::SafeDestroy(quad.Get());
}

Routine WebcamBackground::StartPreferredCamera() {
    busy = true;
    co_await RequestPermission();
    busy = false;
    // Asked again rather than taken from the answer, so a refusal and a timeout end the same way.
    if (!Device::Current().HasPermission(CameraPermission)) {
        Notify("Camera permission was denied. Allow camera access in the device settings.");
        co_return;
    }

    devices = WebcamTexture::Devices();
    LogDevices(devices);
    const std::string preferredName = manager ? manager->Config().preferredCameraName : "";
    const int index = CameraDeviceSelector::Pick(devices, preferredName, Device::Current().IsMobile());
    if (index == CameraDeviceSelector::Off) {
        Notify("No camera found. Showing the virtual scene only.");
        co_return;
    }
    co_await OpenCamera(index);
}

// The index must be Off or lie within devices. The old camera is closed first, whatever comes of
// the new one.
Routine WebcamBackground::OpenCamera(int index) {
    StopCamera();
    // Set before the start is known to work, so after a failure CycleCamera moves on and does not
    // retry this camera.
    currentIndex = index;
    if (index == CameraDeviceSelector::Off) {
        Notify("Camera off.");
        StateChanged.Raise();
        co_return;
    }

    const OmviraTheme* theme = manager ? manager->Theme() : nullptr;
    if (!theme || !theme->imageTargetMaterial) {
        OmviraLog::Warning("The theme has no image target material; cannot show the camera.");
        co_return;
    }

    const std::string name = devices[index].name;
    busy = true;
    StartCamera(name, *theme->imageTargetMaterial);
    const float deadline = Time::Now() + StartTimeoutSeconds;
    // Ends early when the start threw, which leaves webcam empty, or when the camera stops
    // playing; after the timeout ReportOutcome decides.
    while (webcam && webcam->IsPlaying() && !HasPicture() && Time::Now() < deadline) {
        co_await Wait::NextFrame;
    }
    busy = false;
    ReportOutcome(name);
}

void WebcamBackground::StartCamera(const std::string& name, const Material& baseMaterial) {
    try {
        webcam.emplace(name, CameraFormat{RequestedWidth, RequestedHeight, RequestedFps});
    } catch (const std::exception& error) {
        OmviraLog::Warning("Could not start camera '" + name + "': " + engine::Log::Explained(error));
        return;
    }

    // Material and quad are made once and reused; only the texture changes with the camera.
    if (!material) {
        material = baseMaterial.Copy("Camera Image");
        material->Set(Property::Cull, CullMode::Off);
    }
    material->SetMainTexture(webcam->Picture());
    if (!quad && viewCamera) {
        quad = &CreateQuad("Camera Image", &viewCamera->Object(), material).Object();
        quad->SetActive(false);
    }
}

void WebcamBackground::ReportOutcome(const std::string& name) {
    if (IsRunning()) {
        if (quad) quad->SetActive(!imageHidden);
        const auto [rotationAngle, isMirrored] = webcam->Orientation();
        OmviraLog::Info(fmt::format("Camera image {}x{}, rotation {}, mirrored {}.", webcam->Width(), webcam->Height(),
                                    rotationAngle, isMirrored ? "True" : "False"));
        Notify("Camera: " + name);
    } else {
        StopCamera();
        Notify("Camera '" + name + "' did not start. Is another app using it?");
    }
    StateChanged.Raise();
}

void WebcamBackground::StopCamera() {
    webcam.reset();
    // Material and quad stay for the next camera; the texture is taken off because its source is
    // gone.
    if (material) material->SetMainTexture(nullptr);
    if (quad) quad->SetActive(false);
}

}  // namespace omvira
