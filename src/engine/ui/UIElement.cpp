/*
 * Maintains the links of the element tree and the flags that tell the document what to update.
 * Parents own their children through shared pointers, while a child points back with a raw pointer
 * that is set and cleared here. Edits just mark an element stale, and timers wait on their element
 * until the document collects them.
 */
#include "engine/ui/UIElement.h"

#include "engine/scene/Time.h"

namespace engine {

UIElement::~UIElement() {
    // Others may still hold a child, which would be left with a dangling parent.
    for (const UIElementPtr& child : children) child->parent = nullptr;
}

void UIElement::Insert(std::size_t index, UIElementPtr child) {
    // Leaving comes first, so when a child moves within the same parent, the index counts its
    // siblings without it.
    child->RemoveFromParent();
    child->parent = this;
    child->isStyleStale = true;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(child));
    InvalidateLayout();
}

void UIElement::RemoveFromParent() {
    if (!parent) return;
    // Keeps the element alive when the parent held the last reference.
    const UIElementPtr self = shared_from_this();
    std::erase(parent->children, self);
    parent->InvalidateLayout();
    parent = nullptr;
}

bool UIElement::HasClass(std::string_view styleClass) const {
    return std::find(classes.begin(), classes.end(), styleClass) != classes.end();
}

void UIElement::SetClass(std::string_view styleClass, bool isPresent) {
    if (HasClass(styleClass) == isPresent) return;
    if (isPresent) {
        classes.emplace_back(styleClass);
    } else {
        std::erase(classes, styleClass);
    }
    isStyleStale = true;
}

Subscription UIElement::Schedule(long long delayMilliseconds, std::function<void()> callback) {
    const auto timer = timers.emplace_back(std::make_shared<Timer>());
    timer->dueSeconds = Time::PreciseNow() + static_cast<double>(delayMilliseconds) / 1000.0;
    timer->callback = std::move(callback);
    return Subscription(timer);
}

Rect UIElement::ContentBox() const {
    const Vector2 corner = box.Min() + resolved.FrameBefore();
    // A frame larger than the box yields an empty content box, never a negative size.
    return Rect::FromMinMax(corner, corner + glm::max(box.Size() - resolved.FrameTotal(), 0.0f));
}

void UIElement::SetState(bool& state, bool value) {
    isStyleStale = isStyleStale || state != value;
    state = value;
}

void UIElement::TakeDueTimers(double nowSeconds, std::vector<std::shared_ptr<Timer>>& due) {
    for (auto& timer : timers) {
        // Moving out leaves a null entry, which the erase below removes, so a timer is handed over
        // once.
        if (timer->dueSeconds <= nowSeconds) due.push_back(std::move(timer));
    }
    std::erase(timers, nullptr);
    for (const UIElementPtr& child : children) child->TakeDueTimers(nowSeconds, due);
}

}  // namespace engine
