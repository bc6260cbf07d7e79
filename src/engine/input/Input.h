#pragma once

#include <array>
#include <deque>
#include <variant>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector.h"

namespace engine {

enum class Key { W, A, S, D, F, Q, E, Shift, Delete, Backspace };
constexpr auto NamesOf(Key) {
    return Names("W", "A", "S", "D", "F", "Q", "E", "Shift", "Delete", "Backspace");
}

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Held, Ended, Canceled };

/// Screen points are pixels from the bottom left.
struct Touch {
    int id = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;

    [[nodiscard]] bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

struct KeyChange {
    Key key;
    bool isDown;
};

struct MouseButtonChange {
    MouseButton button;
    bool isDown;
};

struct MouseMove {
    Vector2 position;
};

struct MouseScroll {
    float steps;  ///< positive away from the user
};

using InputEvent = std::variant<KeyChange, MouseButtonChange, MouseMove, MouseScroll, Touch>;

struct ButtonState {
    bool isHeld = false;
    bool wentDown = false;  ///< in this frame
    bool wentUp = false;    ///< in this frame
};

/// Keyboard, mouse and touches as they stand in this frame.
///
/// A press or a release is the last event that its frame takes in. However slow the frames, each is therefore seen
/// in a frame of its own, at the place where it happened. Only fingers that land together share one.
class Input {
public:
    /// That of the current scene.
    static Input& Current();

    /// Queues what a device did, for the coming frames.
    void Push(const InputEvent& event) { queue.push_back(event); }
    void BeginFrame();

    [[nodiscard]] const ButtonState& operator[](Key key) const { return keys[static_cast<std::size_t>(key)]; }
    [[nodiscard]] const ButtonState& operator[](MouseButton button) const {
        return buttons[static_cast<std::size_t>(button)];
    }

    [[nodiscard]] Vector2 MousePosition() const { return mousePosition; }
    [[nodiscard]] Vector2 MouseDelta() const { return mouseDelta; }
    [[nodiscard]] float Scroll() const { return scroll; }

    /// Oldest first. A touch is listed for the last time in the frame in which it ends.
    [[nodiscard]] const std::vector<Touch>& Touches() const { return touches; }

    /// The first touch, or else the mouse.
    [[nodiscard]] Vector2 PointerPosition() const { return touches.empty() ? mousePosition : touches[0].position; }

private:
    /// Each returns whether the frame may take in more.
    bool Apply(const KeyChange& change);
    bool Apply(const MouseButtonChange& change);
    bool Apply(const MouseMove& move);
    bool Apply(const MouseScroll& wheel);
    bool Apply(const Touch& touch);

    std::deque<InputEvent> queue;
    std::array<ButtonState, NamesOf(Key{}).size()> keys;
    std::array<ButtonState, 3> buttons;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    float scroll = 0.0f;
    std::vector<Touch> touches;
};

}  // namespace engine
