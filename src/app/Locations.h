#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Where the files that ship with the program are: beside it, in a folder above it, or else in its source tree.
namespace app::Locations {

/// The paths of something in `assets/` and in `scenes/`.
std::string Asset(std::string_view name);
std::string InScenes(std::string_view name);

/// Sorted.
std::vector<std::string> ShippedScenes();

/// The scene file that a path or a shipped scene's name stands for. Throws a `FileError` when it is neither.
std::string SceneFile(const std::string& pathOrName);

/// Likewise for a simulated room.
std::string RoomFile(const std::string& pathOrName);

}  // namespace app::Locations
