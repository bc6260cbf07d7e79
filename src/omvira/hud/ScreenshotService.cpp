/*
 * Takes a photo in a routine that spans the end of a frame: hide the HUD, wait, capture and save,
 * report, show the HUD again. The capturing flag covers that whole span and turns further calls
 * away.
 */
#include "omvira/hud/ScreenshotService.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/hud/ScreenshotPaths.h"

namespace omvira {
namespace {

std::string UnusedName(const std::filesystem::path& folder, const std::tm& timestamp) {
    // Counts up until a name is free: a second photo within one second finds the plain name taken
    // and gets "_2".
    for (int number = 1;; ++number) {
        std::string name = ScreenshotPaths::CreateFileName(timestamp, number);
        std::error_code error;
        // symlink_status looks at a link itself, so even a link that leads nowhere makes its name
        // count as taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(folder / name, error))) return name;
    }
}

/// Returns the file's path. The photos' folder is written within its parent, as any file the program writes is
/// within its folder: a link in its place that leads elsewhere is refused.
std::string SavePhoto() {
    const Image picture = CaptureScreen();
    Device& device = Device::Current();
    const std::filesystem::path folder =
        ScreenshotPaths::GetDirectory(device.IsMobile(), device.DataFolder(), device.PersistentDataFolder());

    const std::string name = UnusedName(folder, device.LocalTime());
    // The folder's parent is the boundary, and the photos' folder is passed as part of the
    // relative path, which puts that folder under the check too.
    device.WriteFileWithin(folder.parent_path().string(), (folder.filename() / name).string(),
                           Scene::Current().Ports().graphics->EncodePng(picture));
    return (folder / name).string();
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
    // The HUD must be hidden before this wait, so that the frame being captured is drawn without
    // it.
    co_await Wait::EndOfFrame;

    // A toast from these callbacks is set while the HUD is still hidden and appears with it in the
    // next step. Only then does capturing let another photo begin.
    Guarded([&] { SaveAndReport(onSaved, onFailed); });
    if (setHudVisible) Guarded([&] { setHudVisible(true); });
    capturing = false;
}

}  // namespace omvira
