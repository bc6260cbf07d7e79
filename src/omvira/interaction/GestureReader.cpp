/*
 * Reduces touches or the mouse to one GestureFrame, then adds the keys, which are read in either
 * case.
 */
#include "omvira/interaction/GestureReader.h"

#include "engine/input/Input.h"

namespace omvira::GestureReader {
namespace {

constexpr float ScrollDeadZone = 0.01f;  ///< wheel steps

// Needs at least one touch. Press and release follow the first touch alone, and a third finger
// changes only the count.
GestureFrame ReadTouches(const std::vector<Touch>& touches) {
    return {
        .pointerCount = static_cast<int>(touches.size()),
        .primary = touches[0].position,
        .secondary = touches[touches.size() > 1 ? 1 : 0].position,
        .pressedThisFrame = touches[0].phase == TouchPhase::Began,
        .releasedThisFrame = touches[0].IsOver(),
        .isTouch = true,
    };
}

GestureFrame ReadMouse(const Input& input) {
    const ButtonState& left = input[MouseButton::Left];
    return {
        .pointerCount = left.isHeld || left.wentDown || left.wentUp ? 1 : 0,
        .primary = input.MousePosition(),
        .secondary = input.MousePosition(),
        .pressedThisFrame = left.wentDown,
        .releasedThisFrame = left.wentUp,
        .scrollSteps = ScrollSteps(input),
    };
}

}  // namespace

GestureFrame Read(const Input& input) {
    GestureFrame frame = input.Touches().empty() ? ReadMouse(input) : ReadTouches(input.Touches());
    frame.modifierHeld = input[Key::Shift].isHeld;
    frame.rotateAxis = Axis(input[Key::Q].isHeld, input[Key::E].isHeld);
    frame.deletePressed = input[Key::Delete].wentDown || input[Key::Backspace].wentDown;
    return frame;
}

float ScrollSteps(const Input& input) {
    // Only the sign survives: 3.0 gives 1, −0.5 gives −1, and 0.005 lies within the dead zone and
    // gives 0.
    return std::abs(input.Scroll()) > ScrollDeadZone ? std::copysign(1.0f, input.Scroll()) : 0.0f;
}

}  // namespace omvira::GestureReader
