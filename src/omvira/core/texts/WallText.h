#pragma once

#include <string_view>

/// What the user reads when a wall placeable finds no wall.
namespace omvira::WallText {

inline constexpr std::string_view NoWallAR =
    "No wall there yet. Point the phone at the wall for a moment, or scan the room.";
inline constexpr std::string_view NoWallDesktop = "Click on the wall.";

}  // namespace omvira::WallText
