/*
 * Sets up an AR rig over a given provider, steps it at 30 frames a second and reads results back
 * at viewport points from 0 to 1. Cast asks the raycast manager, while TryUnproject works out the
 * same kind of point from raw depth, so a test can hold one against the other. Frames have to run
 * before either has data to read.
 */
#pragma once

#include "ar/AnchorManager.h"
#include "ar/Occlusion.h"
#include "ar/RaycastManager.h"
#include "ar/Rig.h"
#include "ar/Session.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "support/ScriptedDevice.h"

namespace ar {

/// The AR layer alone over a provider, on a screen of a given size.
class ArScene {
public:
    explicit ArScene(Provider* provider, const Vector2Int& screenSize = {1280, 720})
        : screen(screenSize),
          scene({.device = &screen}),
          rig(Rig::Create(provider)),
          occlusion(rig.camera.Object().AddComponent<Occlusion>()) {
        rig.originObject.AddComponent<AnchorManager>();
        scene.Wake();
    }

    void Run(float seconds) {
        for (int i = 0; i < RoundToInt(seconds * 30.0f); ++i) Step();
    }

    void Step() { scene.RunFrame(1.0 / 30.0); }

    [[nodiscard]] std::vector<Hit> Cast(const Vector2& viewport, RaycastTarget target) const {
        std::vector<Hit> hits;
        rig.originObject.GetComponent<RaycastManager>()->Raycast(viewport * ScreenSize(), target, hits);
        return hits;
    }

    /// What the raw depth image says lies behind a viewport point, read through the display matrix.
    [[nodiscard]] std::optional<Vector3> TryUnproject(const Vector2& viewport) const {
        // Throws if there is no raw depth yet.
        const CpuImage depth = occlusion.TryAcquireRawDepth().value();
        const Vector2 uv = Vector4(viewport, 1.0f, 0.0f) * Session::Current()->Frame().displayMatrix;
        const Vector2Int pixel = uv * Vector2(depth.width, depth.height);
        const auto bytes = depth.bytes.subspan(pixel.y * depth.rowStride + pixel.x * depth.pixelStride, 2);
        // Two bytes hold millimeters, the low one first: 220 and 5 make 1500, or 1.5 m. Zero means
        // no depth.
        const float meters = static_cast<float>(bytes[0] + 256 * bytes[1]) / 1000.0f;
        if (meters == 0.0f) return std::nullopt;

        const Ray ray = rig.camera.ScreenPointToRay(viewport * ScreenSize());
        // Depth runs along the camera's forward axis. Dividing by the cosine makes it a distance
        // along the ray: 2 m at 60° off the axis is 4 m.
        return ray.GetPoint(meters / Dot(ray.direction, rig.camera.Object().Forward()));
    }

    // Members are built in this order, and the scene takes the screen's address.
    ScriptedDevice screen;
    Scene scene;
    Rig rig;
    Occlusion& occlusion;
};

}  // namespace ar
