#pragma once

#include "ar/CameraManager.h"
#include "ar/Rig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "omvira/scan/ScanFrame.h"
#include "omvira/scan/sources/DepthScanSource.h"
#include "support/ScriptedDevice.h"

namespace omvira {

/// A phone held upright, with nothing in its scene but the AR rig and a depth source that has not begun.
struct ScanningPhone {
    static constexpr double FrameSeconds = 1.0 / 30.0;

    explicit ScanningPhone(ar::Provider& provider) : rig(ar::Rig::Create(&provider)) { scene.Wake(); }

    /// Runs a frame of the scene; true when that gave a new `frame`.
    bool Step() {
        scene.RunFrame(FrameSeconds);
        return source.TryReadFrame(frame);
    }

    ScriptedDevice device{{720, 1280}};
    Scene scene{{.device = &device}};
    ar::Rig rig;
    ar::Occlusion& occlusion = rig.camera.Object().AddComponent<ar::Occlusion>();
    DepthScanSource source{&occlusion, rig.camera.Object().GetComponent<ar::CameraManager>(),
                           rig.originObject.GetComponent<ar::RaycastManager>(), &rig.camera};
    ScanFrame frame;
};

}  // namespace omvira
