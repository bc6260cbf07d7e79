#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "platform/Prelude.h"

union SDL_Event;

namespace platform {

/// Turns SDL's events into the engine's.
struct SdlInput {
    /// Appends nothing for an event that the engine has no word for.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events) const;

    Vector2 screenSize;           ///< pixels
    float pixelsPerPoint = 1.0f;  ///< SDL gives the mouse in points
    bool mouseIsFinger = false;
};

}  // namespace platform
