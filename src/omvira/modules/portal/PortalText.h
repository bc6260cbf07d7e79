/*
 * Picks a fixed hint for a portal state; the returned views point at string literals, so they stay
 * valid for the whole run.
 */
#pragma once

#include <string_view>

#include "omvira/modules/portal/PortalCrossing.h"

namespace omvira::PortalText {

/// Empty outside.
constexpr std::string_view Line(PortalState state) {
    switch (state) {
        case PortalState::Behind: return "Portal: go around to the front and walk through the door.";
        case PortalState::Inside: return "Portal: inside. Turn around to see the room through the door.";
        case PortalState::Outside: break;
    }
    return {};
}

}  // namespace omvira::PortalText
