#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Style.h"

namespace engine {

/// A box in the UI's tree. Make one with `std::make_shared` or `AddNew`. Writing to it costs nothing: changes are
/// only looked for when the document is drawn or asked what lies where.
class UIElement : public std::enable_shared_from_this<UIElement> {
public:
    static constexpr std::string_view Kind = "Element";

    UIElement() = default;
    virtual ~UIElement();

    [[nodiscard]] virtual std::string_view KindName() const { return Kind; }

    [[nodiscard]] UIElement* Parent() const { return parent; }
    /// Later ones lie on top.
    [[nodiscard]] const std::vector<UIElementPtr>& Children() const { return children; }

    /// The child leaves the parent that it had.
    void Add(UIElementPtr child) { Insert(children.size(), std::move(child)); }
    void Insert(std::size_t index, UIElementPtr child);
    void RemoveFromParent();

    template <class T = UIElement, class... Args>
    std::shared_ptr<T> AddNew(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        Add(child);
        return child;
    }

    /// The first element of that name and kind under this one, shown or not.
    template <class T = UIElement>
    [[nodiscard]] std::shared_ptr<T> Find(std::string_view wantedName) const {
        for (const UIElementPtr& child : children) {
            auto match = child->name == wantedName ? std::dynamic_pointer_cast<T>(child) : nullptr;
            if (match || (match = child->Find<T>(wantedName))) return match;
        }
        return nullptr;
    }

    [[nodiscard]] bool HasClass(std::string_view styleClass) const;
    void SetClass(std::string_view styleClass, bool isPresent);
    void AddClass(std::string_view styleClass) { SetClass(styleClass, true); }

    /// It and all its ancestors. A disabled element is still picked, but takes no press.
    [[nodiscard]] bool Enabled() const { return enabledFlag && (!parent || parent->Enabled()); }
    void SetEnabled(bool value) { SetState(enabledFlag, value); }

    [[nodiscard]] bool IsHovered() const { return isHovered; }
    /// It has captured a pointer.
    [[nodiscard]] bool IsPressed() const { return isPressed; }

    /// Calls back once, in the first frame after the delay in which the element is in a document.
    /// Ending the subscription cancels the call.
    Subscription Schedule(long long delayMilliseconds, std::function<void()> callback);

    /// As of the last layout: the style that holds, and the boxes in UI pixels from the panel's top left.
    [[nodiscard]] const Style& ResolvedStyle() const { return resolved; }
    [[nodiscard]] const Rect& Box() const { return box; }
    [[nodiscard]] Rect ContentBox() const;
    [[nodiscard]] bool IsShown() const { return resolved.visible.value_or(true); }

    std::string name;
    Style style;
    bool isPickable = true;  ///< its children have their own say

    /// Of a control. A press ends with `PointerUp`, which comes before the click, or with `PointerCaptureLost`.
    Event<> PointerDown;
    Event<> PointerUp;
    Event<> PointerCaptureLost;

    /// Raised for each frame that is drawn. The shapes become pixels only when they differ from the last ones.
    Event<Painter&> Paint;

protected:
    /// A control captures the presses that begin on it or its children.
    [[nodiscard]] virtual bool IsControl() const { return false; }
    /// Called at the press and whenever the pointer moves. False gives up the capture.
    virtual bool FollowPointer(const Vector2& /*panelPoint*/) { return true; }
    virtual void OnClick() {}

    void InvalidateLayout() { isLayoutStale = true; }

private:
    friend class FlexLayout;
    friend class UIDocument;
    friend class UIPointers;

    struct Timer : Subscription::Link {
        double dueSeconds = 0.0;
        std::function<void()> callback;
    };

    /// A size that the layout asked for, kept until something in the branch changes.
    struct Measurement {
        Vector2 given;
        float room;
        Vector2 size;
    };

    void SetState(bool& state, bool value);
    void TakeDueTimers(double nowSeconds, std::vector<std::shared_ptr<Timer>>& due);

    UIElement* parent = nullptr;
    std::vector<UIElementPtr> children;
    std::vector<std::string> classes;
    std::vector<std::shared_ptr<Timer>> timers;
    bool enabledFlag = true;
    bool isHovered = false;
    bool isPressed = false;

    bool isStyleStale = true;
    bool isLayoutStale = true;
    Style seenStyle;  ///< `style` as it was last resolved
    Style resolved;
    std::vector<Measurement> measurements;
    Rect box;
};

}  // namespace engine
