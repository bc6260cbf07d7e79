/*
 * Builds the names and the folder of saved photos from plain values, without touching the disk.
 */
#include "omvira/hud/ScreenshotPaths.h"

#include <filesystem>

#include <fmt/core.h>

namespace omvira::ScreenshotPaths {

std::string CreateFileName(const std::tm& timestamp, int number) {
    // std::tm counts years from 1900 and months from 0, so 125 and 0 print as 202501.
    return fmt::format("Omvira_{:04}{:02}{:02}_{:02}{:02}{:02}{}.png", timestamp.tm_year + 1900, timestamp.tm_mon + 1,
                       timestamp.tm_mday, timestamp.tm_hour, timestamp.tm_min, timestamp.tm_sec,
                       number > 1 ? fmt::format("_{}", number) : "");
}

std::string GetDirectory(bool isMobile, const std::string& dataPath, const std::string& persistentDataPath) {
    std::filesystem::path base = std::filesystem::path(dataPath).parent_path();
    // A data path without a parent, such as "Data", also falls back to the persistent folder.
    if (isMobile || base.empty()) base = persistentDataPath;
    return (base / FolderName).string();
}

}  // namespace omvira::ScreenshotPaths
