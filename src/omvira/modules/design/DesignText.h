/*
 * Holds the texts that DesignSpace shows; the button names the view that is on, not the one a
 * click leads to.
 */
#pragma once

#include <string_view>

#include "omvira/modules/design/DesignView.h"

namespace omvira::DesignText {

inline constexpr std::string_view VirtualWarning =
    "Virtual view: you cannot see the room now. Walk slowly. Hold the View button to see the room.";
inline constexpr std::string_view Peeking = "Showing the room";

inline std::string_view ViewButton(DesignView view) {
    return view == DesignView::Virtual ? "View: Virtual" : "View: AR";
}

}  // namespace omvira::DesignText
