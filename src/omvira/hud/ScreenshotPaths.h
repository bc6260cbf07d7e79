#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace omvira::ScreenshotPaths {

inline constexpr std::string_view FolderName = "Screenshots";

/// `number` tells the photos of one second apart: from the second on they end in "_2", "_3" and so on.
std::string CreateFileName(const std::tm& timestamp, int number = 1);

/// Beside the data folder on a desktop, in the persistent data folder on a phone.
std::string GetDirectory(bool isMobile, const std::string& dataPath, const std::string& persistentDataPath);

}  // namespace omvira::ScreenshotPaths
