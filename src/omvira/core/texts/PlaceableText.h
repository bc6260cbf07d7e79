#pragma once

#include <string>
#include <string_view>

/// What the user reads when a tap places nothing.
namespace omvira::PlaceableText {

inline constexpr std::string_view NoPrefab = "This object has no prefab. Check the Content tab.";
inline constexpr std::string_view NoSurfaceAR = "No surface there yet. Keep scanning.";
inline constexpr std::string_view NoSurfaceDesktop = "Click on the grid.";

inline std::string LimitReached(int maxObjects) {
    return "Limit reached (" + std::to_string(maxObjects) + " objects). Delete or clear objects first.";
}

}  // namespace omvira::PlaceableText
