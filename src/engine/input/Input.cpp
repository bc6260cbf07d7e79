/*
 * Turns queued device events into the state of a single frame. `BeginFrame` first clears what
 * lasted for one frame only, then hands events from the front of the queue to the matching `Apply`
 * until one returns false. What is left in the queue waits for later frames.
 */
#include "engine/input/Input.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Whether the button changed.
bool Set(ButtonState& state, bool isDown) {
    // A repeated press changes nothing, so it raises no flag and does not end the frame.
    if (state.isHeld == isDown) return false;
    state.isHeld = isDown;
    (isDown ? state.wentDown : state.wentUp) = true;
    return true;
}

}  // namespace

Input& Input::Current() {
    return Scene::Current().Input();
}

void Input::BeginFrame() {
    // Carries over `isHeld` alone; the other two flags fall back to false.
    for (ButtonState& key : keys) key = {key.isHeld};
    for (ButtonState& button : buttons) button = {button.isHeld};
    mouseDelta = {};
    scroll = 0.0f;
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) touch.phase = TouchPhase::Held;

    // The step runs before the condition is tested, so the event that ends the frame is removed
    // too.
    for (bool takesMore = true; takesMore && !queue.empty(); queue.pop_front()) {
        takesMore = std::visit([this](const auto& event) { return Apply(event); }, queue.front());
    }
}

bool Input::Apply(const KeyChange& change) {
    return !Set(keys[static_cast<std::size_t>(change.key)], change.isDown);
}

bool Input::Apply(const MouseButtonChange& change) {
    // The way that the mouse came before a press is no part of the drag.
    if (change.isDown) mouseDelta = {};
    return !Set(buttons[static_cast<std::size_t>(change.button)], change.isDown);
}

bool Input::Apply(const MouseMove& move) {
    mouseDelta += move.position - mousePosition;
    mousePosition = move.position;
    return true;
}

bool Input::Apply(const MouseScroll& wheel) {
    scroll += wheel.steps;
    return true;
}

bool Input::Apply(const Touch& touch) {
    const auto known = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == touch.id; });
    if (known != touches.end()) {
        *known = touch;
    } else if (touch.phase == TouchPhase::Began) {
        touches.push_back(touch);
    }

    // The event being applied is still at the front, so the one after it is at index 1. For Began,
    // Began, Ended, the first lets the second in, the second ends the frame, and Ended waits.
    const Touch* next = queue.size() > 1 ? std::get_if<Touch>(&queue[1]) : nullptr;
    const bool landsWithNext = touch.phase == TouchPhase::Began && next && next->phase == TouchPhase::Began;
    return touch.phase == TouchPhase::Held || landsWithNext;
}

}  // namespace engine
