#pragma once

#include "omvira/interaction/GestureFrame.h"

namespace engine {
class Input;
}

namespace omvira::GestureReader {

/// From the touches while there are any, else from the mouse.
GestureFrame Read(const Input& input);

/// −1, 0 or 1 from a pair of keys.
constexpr float Axis(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

/// −1, 0 or 1, however far the wheel has turned in this frame.
float ScrollSteps(const Input& input);

}  // namespace omvira::GestureReader
