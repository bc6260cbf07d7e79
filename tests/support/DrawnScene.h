#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/Scene.h"
#include "platform/gl/GlGraphics.h"
#include "platform/text/CairoRasterizer.h"
#include "platform/text/PangoTypesetter.h"
#include "platform/window/WindowDevice.h"
#include "support/WorldPixels.h"

namespace platform {

/// A woken scene on real GL with the shipped shaders, for `CaptureScreen`. Its camera looks from the origin along +z.
struct DrawnScene {
    explicit DrawnScene(Vector2Int size = {128, 128}) : window({.size = size, .isHeadless = true}) { scene.Wake(); }

    Window window;
    WindowDevice device{window};
    GlGraphics graphics{window};
    ShaderLibrary shaders{OMVIRA_SOURCE_DIR "/assets/shaders"};
    PangoTypesetter typesetter;
    CairoRasterizer rasterizer;
    Scene scene{{.device = &device,
                 .graphics = &graphics,
                 .shaders = &shaders,
                 .typesetter = &typesetter,
                 .rasterizer = &rasterizer}};
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
};

}  // namespace platform
