/*
 * Builds the user-facing wording for placing and moving a module, with its name put in unchanged.
 */
#pragma once

#include <string>
#include <string_view>

#include "omvira/modules/PlacementMode.h"

namespace omvira::PlacementText {

inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view TapTheFloor = "Tap the floor.";

inline std::string TapToPlace(const std::string& name) {
    return "Tap the floor to place " + name + ".";
}

inline std::string MovedHere(const std::string& name) {
    return name + " moved to where you stand.";
}

inline std::string MoveButton(const std::string& name, PlacementMode mode) {
    // For a module named Lamp this gives "Lamp: Move Here" at app start mode and "Move Lamp"
    // otherwise.
    return mode == PlacementMode::AtAppStart ? name + ": Move Here" : "Move " + name;
}

}  // namespace omvira::PlacementText
