#include "omvira/hud/ScreenshotService.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/hud/ScreenshotPaths.h"

namespace omvira {
namespace {

std::string UnusedPath(const std::filesystem::path& folder, const std::tm& timestamp) {
    for (int number = 1;; ++number) {
        const std::filesystem::path path = folder / ScreenshotPaths::CreateFileName(timestamp, number);
        if (!std::filesystem::exists(std::filesystem::symlink_status(path))) return path.string();
    }
}

/// Returns the file's path.
std::string SavePhoto() {
    const Image picture = CaptureScreen();
    const Device& device = Device::Current();
    const std::string folder =
        ScreenshotPaths::GetDirectory(device.IsMobile(), device.DataFolder(), device.PersistentDataFolder());
    std::filesystem::create_directories(folder);

    std::string path = UnusedPath(folder, device.LocalTime());
    WriteFile(path, Scene::Current().Ports().graphics->EncodePng(picture));
    return path;
}

void SaveAndReport(const ScreenshotService::TextCallback& onSaved, const ScreenshotService::TextCallback& onFailed) {
    try {
        const std::string path = SavePhoto();
        OmviraLog::Info("Screenshot saved: " + path);
        if (onSaved) onSaved(path);
    } catch (const std::exception& error) {
        const std::string problem = engine::Log::Explained(error);
        OmviraLog::Error("Screenshot failed: " + problem);
        if (onFailed) onFailed(problem);
    }
}

}  // namespace

void ScreenshotService::Capture(VisibilityCallback setHudVisible, TextCallback onSaved, TextCallback onFailed) {
    if (!capturing) StartRoutine(CaptureRoutine(std::move(setHudVisible), std::move(onSaved), std::move(onFailed)));
}

Routine ScreenshotService::CaptureRoutine(VisibilityCallback setHudVisible, TextCallback onSaved,
                                          TextCallback onFailed) {
    capturing = true;
    if (setHudVisible) Guarded([&] { setHudVisible(false); });
    co_await Wait::EndOfFrame;

    Guarded([&] { SaveAndReport(onSaved, onFailed); });
    if (setHudVisible) Guarded([&] { setHudVisible(true); });
    capturing = false;
}

}  // namespace omvira
