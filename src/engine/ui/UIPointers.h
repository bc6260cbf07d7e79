#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Forward.h"

namespace engine {

/// Turns the mouse and the touches into the hovers, presses, clicks and scrolling of one document.
class UIPointers {
public:
    static constexpr float ScrollThreshold = 10.0f;  ///< UI pixels of dragging before a scroll view takes a press
    static constexpr float WheelStep = 60.0f;        ///< UI pixels

    explicit UIPointers(UIDocument& owner) : document(owner) {}

    /// Once a frame.
    void Dispatch();
    void CancelAll();

    /// The element or its nearest ancestor that is a control, or none.
    static UIElementPtr ControlOf(UIElement* element);

private:
    struct Press {
        int pointer;
        Vector2 start;
        Vector2 last;
        UIElementPtr captor;
        ScrollViewPtr scrollView;
        bool isScrolling = false;
    };

    enum class Ending { Released, Lost };

    void DispatchMouse();
    void Hover(const UIElementPtr& control);

    void Begin(int pointer, const Vector2& point);
    void Move(int pointer, const Vector2& point);
    void End(int pointer, Ending ending);
    static void ReleaseCapture(const UIElementPtr& captor, Ending ending);

    [[nodiscard]] Press* Find(int pointer);
    [[nodiscard]] bool CanHoldCapture(const UIElement& captor) const;
    [[nodiscard]] Vector2 ToPanel(const Vector2& screenPoint) const;

    UIDocument& document;
    std::vector<Press> presses;
    UIElementPtr hovered;
    Vector2 lastMousePosition;
};

}  // namespace engine
