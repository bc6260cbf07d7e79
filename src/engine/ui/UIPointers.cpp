/*
 * Turns mouse and touch input into hovering, presses, clicks and scrolling on a document's
 * elements. A press is recorded by pointer id with the control that captured it, if any, and a
 * scroll view around it. It passes through Begin, Move and End, and a capture ends either as
 * released, with a click, or as lost. Callbacks may change the tree or end presses, so state is
 * updated before they run and looked up again afterwards.
 */
#include "engine/ui/UIPointers.h"

#include <utility>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIDocument.h"

namespace engine {
namespace {

// Lets the mouse share the list of presses with touches under an id of its own.
constexpr int MousePointer = std::numeric_limits<int>::min();

ScrollViewPtr ScrollViewOf(UIElement* element) {
    for (; element; element = element->Parent()) {
        auto view = std::dynamic_pointer_cast<ScrollView>(element->shared_from_this());
        // Passes over views that can't scroll, so an outer one may take the gesture.
        if (view && view->CanScroll()) return view;
    }
    return nullptr;
}

}  // namespace

void UIPointers::Dispatch() {
    DispatchMouse();
    for (const Touch& touch : Input::Current().Touches()) {
        // Begin, Move and End can all run for one touch, so a tap that starts and ends within a
        // frame still clicks.
        if (touch.phase == TouchPhase::Began) Begin(touch.id, ToPanel(touch.position));
        Move(touch.id, ToPanel(touch.position));
        if (touch.IsOver()) End(touch.id, touch.phase == TouchPhase::Ended ? Ending::Released : Ending::Lost);
    }
}

void UIPointers::CancelAll() {
    Hover(nullptr);
    while (!presses.empty()) End(presses.back().pointer, Ending::Lost);
}

UIElementPtr UIPointers::ControlOf(UIElement* element) {
    while (element && !element->IsControl()) element = element->Parent();
    return element ? element->shared_from_this() : nullptr;
}

void UIPointers::DispatchMouse() {
    const Input& input = Input::Current();
    const Vector2 point = ToPanel(input.MousePosition());
    // The tree is searched for a hovered control only when the mouse has moved, not in every
    // frame.
    if (std::exchange(lastMousePosition, input.MousePosition()) != input.MousePosition()) {
        Hover(ControlOf(document.Pick(point).get()));
    }
    if (input.Scroll() != 0.0f) {
        if (const auto view = ScrollViewOf(document.Pick(point).get())) view->ScrollBy(-input.Scroll() * WheelStep);
    }
    if (input[MouseButton::Left].wentDown) Begin(MousePointer, point);
    Move(MousePointer, point);
    if (input[MouseButton::Left].wentUp) End(MousePointer, Ending::Released);
}

void UIPointers::Hover(const UIElementPtr& control) {
    if (control == hovered) return;
    if (hovered) hovered->SetState(hovered->isHovered, false);
    hovered = control;
    if (hovered) hovered->SetState(hovered->isHovered, true);
}

void UIPointers::Begin(int pointer, const Vector2& point) {
    // A pointer has at most one press, so a leftover one with the same id is given up first.
    End(pointer, Ending::Lost);
    const UIElementPtr picked = document.Pick(point);
    if (!picked) return;

    UIElementPtr captor = ControlOf(picked.get());
    // A control is held by one pointer at a time. A second press on it, or one on a disabled
    // control, is still recorded without a captor so that it can scroll.
    if (captor && (!captor->Enabled() || captor->isPressed)) captor = nullptr;
    // Recorded before any callback, so that a handler of PointerDown can already end it.
    presses.push_back({pointer, point, point, captor, ScrollViewOf(picked.get())});
    if (!captor) return;

    captor->SetState(captor->isPressed, true);
    captor->PointerDown.Raise();
    captor->FollowPointer(point);
}

// A callback may end any press, so none is held across one.
void UIPointers::Move(int pointer, const Vector2& point) {
    Press* press = Find(pointer);
    if (!press) return;
    document.UpdateLayout();

    const Vector2 step = point - std::exchange(press->last, point);
    // Horizontal distance from the start decides, not the last step, so slow drags count too. Once
    // set, scrolling lasts until the press ends.
    if (press->scrollView && std::abs(point.x - press->start.x) > ScrollThreshold) press->isScrolling = true;
    if (press->isScrolling) press->scrollView->ScrollBy(-step.x);

    const UIElementPtr captor = press->captor;
    if (!captor) return;
    // Scrolling takes the press away from the control, as does hiding, disabling or detaching it.
    if (!press->isScrolling && CanHoldCapture(*captor) && (step == Vector2() || captor->FollowPointer(point))) return;
    // FollowPointer may have ended the press, so it is looked up again. Clearing its captor first
    // prevents a second release, while the press itself stays and can go on scrolling.
    if (Press* lost = Find(pointer)) ReleaseCapture(std::exchange(lost->captor, nullptr), Ending::Lost);
}

void UIPointers::End(int pointer, Ending ending) {
    Press* press = Find(pointer);
    if (!press) return;
    const UIElementPtr captor = press->captor;
    // Removed before the release, so callbacks no longer find this press. The copied pointer keeps
    // the control alive meanwhile.
    std::erase_if(presses, [&](const Press& other) { return other.pointer == pointer; });
    ReleaseCapture(captor, ending);
}

void UIPointers::ReleaseCapture(const UIElementPtr& captor, Ending ending) {
    if (!captor) return;
    captor->SetState(captor->isPressed, false);
    if (ending == Ending::Lost) {
        captor->PointerCaptureLost.Raise();
    } else {
        captor->PointerUp.Raise();
        captor->OnClick();
    }
}

UIPointers::Press* UIPointers::Find(int pointer) {
    for (Press& press : presses) {
        if (press.pointer == pointer) return &press;
    }
    return nullptr;
}

bool UIPointers::CanHoldCapture(const UIElement& captor) const {
    const UIElement* top = &captor;
    while (top->IsShown() && top->Parent()) top = top->Parent();
    // The climb stops early at a hidden ancestor and ends elsewhere for a detached branch, so
    // reaching this document's root proves that the control is shown in it.
    return top == document.Root().get() && top->IsShown() && captor.Enabled();
}

Vector2 UIPointers::ToPanel(const Vector2& screenPoint) const {
    // Flips y, as input counts from the bottom: on a 1080 pixel high screen, y 870 becomes 210
    // from the top.
    return document.ScreenToPanel({screenPoint.x, ScreenSize().y - screenPoint.y});
}

}  // namespace engine
