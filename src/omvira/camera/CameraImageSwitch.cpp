/*
 * Keeps two things apart: whether the camera picture is hidden, held in hiddenOn, and who wants
 * occlusion paused, held as a list of keys. Hide and Show change the first and take part in the
 * second with the switch's own address as key, so another holder's pause outlasts Show. Changes of
 * the keys or of room scanning lead to ApplyOcclusion, which works out the wanted state afresh and
 * touches the AR occlusion component only when that differs from the last one.
 */
#include "omvira/camera/CameraImageSwitch.h"

#include <utility>

#include "ar/CameraBackground.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "omvira/camera/WebcamBackground.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/RealWorldOcclusion.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/scanner/RoomScanner.h"

namespace omvira {

CameraImageSwitch::CameraImageSwitch(OmviraManager& omviraManager) : manager(omviraManager) {
    if (const RoomScanner* scanner = manager.RoomScanner()) {
        scanningChanges = scanner->ScanningChanged.Subscribe([this](bool) { ApplyOcclusion(); });
    }
}

void CameraImageSwitch::Hide(const Color& sky) {
    skyColor = sky;
    // Already hidden: savedColor must keep the colour from before the first Hide, so only the sky
    // changes.
    if (hiddenOn) {
        hiddenOn->backgroundColor = sky;
        return;
    }

    hiddenOn = manager.ActiveCamera();
    if (!hiddenOn) {
        if (!std::exchange(warnedUndetermined, true)) {
            OmviraLog::Warning("The camera picture cannot be hidden before the mode is known.");
        }
        return;
    }

    SetPictureHidden(*hiddenOn, true);
    savedColor = std::exchange(hiddenOn->backgroundColor, sky);
    PauseOcclusion(this);
    Changed.Raise(true);
}

void CameraImageSwitch::Show() {
    // Cleared first, so IsHidden is already false for the handlers of Changed.
    Camera* camera = std::exchange(hiddenOn, nullptr);
    if (!camera) return;

    camera->backgroundColor = savedColor;
    ResumeOcclusion(this);
    SetPictureHidden(*camera, false);
    Changed.Raise(false);
}

void CameraImageSwitch::PauseOcclusion(const void* by) {
    // A key counts once, so a single ResumeOcclusion lifts it however often it was paused.
    if (!by || std::count(occlusionPausers.begin(), occlusionPausers.end(), by) > 0) return;

    occlusionPausers.push_back(by);
    ApplyOcclusion();
}

void CameraImageSwitch::ResumeOcclusion(const void* by) {
    if (std::erase(occlusionPausers, by) > 0) ApplyOcclusion();
}

void CameraImageSwitch::SetPictureHidden(Camera& camera, bool hidden) {
    if (manager.Mode() == OmviraMode::AR) {
        if (auto* background = camera.Object().GetComponent<ar::CameraBackground>()) background->SetEnabled(!hidden);
    } else if (WebcamBackground* feed = manager.CameraFeed()) {
        feed->SetImageHidden(hidden);
    }
}

void CameraImageSwitch::ApplyOcclusion() {
    RoomScanner* scanner = manager.RoomScanner();
    const bool isPaused = IsOcclusionPaused() && !(scanner && scanner->IsScanning());
    if (scanner) scanner->SetOccludersEnabled(!isPaused);

    ar::Occlusion* occlusion = manager.OcclusionManager();
    // Only a change goes on. A second pause would find the component already off and overwrite
    // occlusionWasEnabled with false, and occlusion would not come back.
    if (!occlusion || isPaused == std::exchange(occlusionPaused, isPaused)) return;

    // The scan may run the component for its depth images alone. That hides nothing, and counts as off.
    if (isPaused) {
        occlusionWasEnabled =
            occlusion->Enabled() && occlusion->requestedPreference != ar::OcclusionPreference::NoOcclusion;
        if (occlusionWasEnabled) occlusion->SetEnabled(false);
    } else if (occlusionWasEnabled) {
        occlusion->requestedPreference = ar::OcclusionPreference::Environment;
        occlusion->SetEnabled(true);

        // The pause may have cut the support check short.
        if (manager.Mode() == OmviraMode::AR && manager.IsActiveAndEnabled()) {
            manager.StartRoutine(RealWorldOcclusion::TurnOffIfUnsupported(occlusion));
        }
    }
}

}  // namespace omvira
