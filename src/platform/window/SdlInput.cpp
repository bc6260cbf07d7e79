/*
 * Translates one SDL event at a time into none, one or two engine events, appended to the caller's
 * list. Positions come out in pixels from the bottom left, so the screen size and pixels per point
 * must be current before Translate is called. With `mouseIsFinger` set, the left button acts as a
 * touch, while the other buttons stay mouse buttons.
 */
#include "platform/window/SdlInput.h"

#include <optional>

#include <SDL_events.h>

namespace platform {
namespace {

// Shared by the mouse's Began, Held and Ended, so that a press, a drag and a release read as one
// finger.
constexpr int MouseFingerId = -1;

/// By place on the keyboard, so that the walking keys lie together in every layout.
std::optional<Key> TryKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_F: return Key::F;
        case SDL_SCANCODE_Q: return Key::Q;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

std::optional<MouseButton> TryButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

/// The middle of the point that SDL counts from the top left.
Vector2 MousePosition(const SdlInput& input, int x, int y) {
    // On a screen 600 pixels high with 2 pixels to a point, y = 0 lies (0 + 0.5) * 2 = 1 pixel
    // from the top, which gives 599 from the bottom.
    const Vector2 fromTop = (Vector2(x, y) + 0.5f) * input.pixelsPerPoint;
    return {fromTop.x, input.screenSize.y - fromTop.y};
}

void AppendMotion(const SdlInput& input, const SDL_MouseMotionEvent& motion, std::vector<InputEvent>& events) {
    const Vector2 position = MousePosition(input, motion.x, motion.y);
    events.emplace_back(MouseMove{position});
    // A mouse moving with its left button up is no touch, so it only reports the move.
    if (input.mouseIsFinger && (motion.state & SDL_BUTTON_LMASK)) {
        events.emplace_back(Touch{MouseFingerId, position, TouchPhase::Held});
    }
}

// The move goes first, so that whoever reads the list in order knows the place before the button
// changes there. A button that TryButton does not know still leaves the move.
void AppendButton(const SdlInput& input, const SDL_MouseButtonEvent& change, std::vector<InputEvent>& events) {
    const Vector2 position = MousePosition(input, change.x, change.y);
    const bool isDown = change.state == SDL_PRESSED;
    const std::optional<MouseButton> button = TryButton(change.button);
    events.emplace_back(MouseMove{position});
    if (input.mouseIsFinger && button == MouseButton::Left) {
        events.emplace_back(Touch{MouseFingerId, position, isDown ? TouchPhase::Began : TouchPhase::Ended});
    } else if (button) {
        events.emplace_back(MouseButtonChange{*button, isDown});
    }
}

Touch ToTouch(const SdlInput& input, const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // SDL gives a finger's place as fractions of the window from its top left: y = 0.25 on a
    // height of 800 becomes 0.75 * 800 = 600.
    return {static_cast<int>(finger.fingerId), Vector2(finger.x, 1.0f - finger.y) * input.screenSize, phase};
}

}  // namespace

void SdlInput::Translate(const SDL_Event& event, std::vector<InputEvent>& events) const {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held; dropping the repeats leaves one
            // change for the press and one for the release.
            if (const auto key = TryKey(event.key.keysym.scancode); key && !event.key.repeat) {
                events.emplace_back(KeyChange{*key, event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_MOUSEMOTION: AppendMotion(*this, event.motion, events); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: AppendButton(*this, event.button, events); break;
        case SDL_MOUSEWHEEL: events.emplace_back(MouseScroll{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: events.emplace_back(ToTouch(*this, event.tfinger, TouchPhase::Began)); break;
        case SDL_FINGERMOTION: events.emplace_back(ToTouch(*this, event.tfinger, TouchPhase::Held)); break;
        case SDL_FINGERUP: events.emplace_back(ToTouch(*this, event.tfinger, TouchPhase::Ended)); break;
        default: break;
    }
}

}  // namespace platform
