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
/// The names that `--ar` takes for the rooms in `scenes/rooms/`; sorted.
std::vector<std::string> ShippedRooms();

/// The scene file that a path or a shipped scene's name stands for. Throws a `FileError` when it is neither.
std::string SceneFile(const std::string& pathOrName);

/// Likewise for a simulated room. A relative path is also looked for beside the scene file, so that a lesson's own
/// room is found however the program was started.
std::string RoomFile(const std::string& pathOrName, const std::string& scenePath);

}  // namespace app::Locations
