#pragma once

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

/// One frame of input in the same words for touches and for mouse and keyboard.
/// Points are pixels from the bottom left.
struct GestureFrame {
    int pointerCount = 0;  ///< includes a pointer that is released in this frame
    Vector2 primary;
    Vector2 secondary;  ///< the primary again while there is only one pointer
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    float scrollSteps = 0.0f;  ///< −1, 0 or 1
    bool modifierHeld = false;
    float rotateAxis = 0.0f;  ///< −1, 0 or 1
    bool deletePressed = false;
    bool isTouch = false;

    [[nodiscard]] bool IsHeld() const { return pointerCount > 0 && !releasedThisFrame; }
};

}  // namespace omvira
