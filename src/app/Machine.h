#pragma once

#include <memory>

#include "app/Options.h"
#include "app/OutputFolder.h"
#include "ar/Provider.h"
#include "ar/simulated/SimulatedAndroid.h"
#include "engine/device/Device.h"
#include "engine/device/Ports.h"
#include "engine/render/ShaderLibrary.h"
#include "platform/audio/OpenAlOutput.h"
#include "platform/gl/GlGraphics.h"
#include "platform/media/FFmpegCameras.h"
#include "platform/navigation/RecastNavigation.h"
#include "platform/text/CairoRasterizer.h"
#include "platform/text/PangoTypesetter.h"
#include "platform/window/Window.h"

namespace app {

/// The computer or phone that the options ask for: everything that stands behind the engine's ports.
struct Machine {
    explicit Machine(const Options& options);

    [[nodiscard]] engine::Ports Ports();

    platform::Window window;
    platform::GlGraphics graphics;
    ShaderLibrary shaders;
    platform::PangoTypesetter typesetter;
    platform::CairoRasterizer rasterizer;
    platform::RecastNavigation navigation;
    ar::SimulatedAndroid android;
    std::unique_ptr<ar::Provider> arProvider;  ///< none without AR
    OutputFolder output;
    std::unique_ptr<Device> device;
    platform::VideoPacing videoPacing;
    platform::FFmpegCameras cameras;
    std::unique_ptr<platform::OpenAlOutput> audio;  ///< none in a run without sound
};

}  // namespace app
