/*
 * Keeps an element tree styled, laid out and in step with the screen, and answers questions about
 * what is shown where. Queries and drawing first go through UpdateLayout, which restyles the
 * branches that changed and places the boxes again only if something differs. A frame begins by
 * announcing a new panel size, then dispatches pointers and then runs due timers. Changes made by
 * those callbacks are picked up at the next query or draw.
 */
#include "engine/ui/UIDocument.h"

#include <utility>

#include "engine/authoring/Fields.h"
#include "engine/device/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ElementReader.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIDrawing.h"
#include "engine/ui/UIPointers.h"

namespace engine {
namespace {

// A 1920x1080 screen gives 1080 / 720 = 1.5, and so a panel of 1280x720 units. The lower bound of
// one pixel keeps the scale above zero when the screen has no size, since points are divided by
// it.
float ScreenPixelsPerUnit() {
    const Vector2 screen = ScreenSize();
    return std::max(1.0f, std::min(screen.x, screen.y)) / UIDocument::ShortSide;
}

// Searches depth first with the last child first, as later children lie on top, and tries the
// element itself after its children. Children may be hit outside their parent's box, except in a
// scroll view, where a point outside the content box can still hit the view itself.
UIElementPtr PickIn(const UIElementPtr& element, const Vector2& point) {
    if (!element->IsShown()) return nullptr;
    if (!dynamic_cast<const ScrollView*>(element.get()) || element->ContentBox().Contains(point)) {
        const std::vector<UIElementPtr>& children = element->Children();
        for (std::size_t i = children.size(); i-- > 0;) {
            if (UIElementPtr picked = PickIn(children[i], point)) return picked;
        }
    }
    return element->isPickable && element->Box().Contains(point) ? element : nullptr;
}

// Lists parents before their children. A hidden or fully transparent element ends its branch, so
// its descendants are left out whatever their own style says.
void CollectVisible(const UIElementPtr& element, std::vector<UIElementPtr>& visible) {
    if (!element->IsShown() || element->ResolvedStyle().opacity == 0.0f) return;
    visible.push_back(element);
    for (const UIElementPtr& child : element->Children()) CollectVisible(child, visible);
}

std::string_view TextOf(const UIElement& element) {
    const auto* label = dynamic_cast<const Label*>(&element);
    return label ? std::string_view(label->Text()) : std::string_view();
}

}  // namespace

UIDocument::UIDocument()
    : root(std::make_shared<UIElement>()),
      pointers(std::make_unique<UIPointers>(*this)),
      drawing(std::make_unique<UIDrawing>()) {
    root->isPickable = false;
}

UIDocument::~UIDocument() = default;

void UIDocument::ListFields(Fields& fields) {
    fields("styles", styles);
    ReadElements(fields.Get("elements"), *root);
    // New rules mark no element by themselves. A stale root forces the whole shown tree to be
    // resolved against them.
    root->isStyleStale = true;
}

Vector2 UIDocument::PanelSize() const {
    return ScreenToPanel(ScreenSize());
}

Vector2 UIDocument::ScreenToPanel(const Vector2& flippedScreenPoint) const {
    return flippedScreenPoint / ScreenPixelsPerUnit();
}

UIElementPtr UIDocument::Pick(const Vector2& panelPoint) {
    UpdateLayout();
    return PickIn(root, panelPoint);
}

UIElementPtr UIDocument::FindVisible(std::string_view captionOrName) {
    // Elements without a name have an empty one, so an empty request would otherwise match the
    // first of them.
    if (captionOrName.empty()) return nullptr;
    UpdateLayout();
    std::vector<UIElementPtr> visible;
    CollectVisible(root, visible);

    for (const UIElementPtr& element : visible) {
        if (element->name == captionOrName) return element;
    }
    // From here on the list holds the elements with that exact text. One inside a control is
    // preferred and answered with the control, even if a plain label with the same text comes
    // earlier.
    std::erase_if(visible, [&](const UIElementPtr& element) { return TextOf(*element) != captionOrName; });
    for (const UIElementPtr& element : visible) {
        if (UIElementPtr control = UIPointers::ControlOf(element.get())) return control;
    }
    return visible.empty() ? nullptr : visible.front();
}

Rect UIDocument::ScreenRect(const UIElement& element) {
    UpdateLayout();
    const float scale = ScreenPixelsPerUnit();
    const Rect& box = element.Box();
    // Boxes count down from the top and the result counts up from the bottom, so the lower edge
    // becomes y. At 1080 pixels and scale 1.5, a box at y 100 with height 40 gets y = 1080 - 140 *
    // 1.5 = 870 and height 60.
    return {box.x * scale, ScreenSize().y - box.Max().y * scale, box.width * scale, box.height * scale};
}

bool UIDocument::IsReachable(const UIElement& element) {
    UpdateLayout();
    const Vector2 middle = element.Box().Center();
    if (!root->Box().Contains(middle)) return false;
    // Climbs from the element that was hit, so a hit on any descendant counts. The raw pointer
    // stays valid after the returned shared pointer is gone because the tree owns the element.
    for (const UIElement* hit = PickIn(root, middle).get(); hit; hit = hit->Parent()) {
        if (hit == &element) return true;
    }
    return false;
}

std::vector<std::string> UIDocument::VisibleTexts() {
    UpdateLayout();
    std::vector<UIElementPtr> visible;
    CollectVisible(root, visible);

    std::vector<std::string> texts;
    for (const UIElementPtr& element : visible) {
        if (!TextOf(*element).empty()) texts.emplace_back(TextOf(*element));
    }
    return texts;
}

void UIDocument::UpdateLayout() {
    const Vector2 size = PanelSize();
    // The new size must be stored before restyling, since Resolve reads it to tell portrait from
    // landscape.
    const bool isResized = std::exchange(laidOutSize, size) != size;
    // Restyle stands first so that a resize can't short-circuit it.
    if (Restyle(*root, isResized) || isResized) FlexLayout::Place(*root, Rect::FromMinMax({}, size));
}

void UIDocument::Submit(DrawList& list) {
    UpdateLayout();
    drawing->Submit(*root, ScreenPixelsPerUnit(), list);
}

void UIDocument::BeginFrame() {
    // This size is kept apart from the laid-out one because a query between frames may already
    // have laid out the new size, and the event would then be missed.
    if (std::exchange(announcedSize, PanelSize()) != PanelSize()) GeometryChanged.Raise();
    pointers->Dispatch();
    RunTimers();
}

void UIDocument::OnDisable() {
    pointers->CancelAll();
}

void UIDocument::RunTimers() {
    // Due timers leave the tree before any callback runs, so callbacks may add timers or move
    // elements without disturbing the walk. A timer scheduled by a callback waits for a later
    // frame, and the live check lets one callback cancel another that is already due.
    std::vector<std::shared_ptr<UIElement::Timer>> due;
    root->TakeDueTimers(Time::PreciseNow(), due);
    for (const auto& timer : due) {
        if (timer->isLive) Guarded(timer->callback);
    }
}

bool UIDocument::Restyle(UIElement& element, bool isForced) {
    // Direct writes to `style` set no flag, so they are found by comparing it with the copy from
    // the last resolve.
    const bool isStale = std::exchange(element.isStyleStale, false) || isForced || element.style != element.seenStyle;
    bool hasChanged = std::exchange(element.isLayoutStale, false);
    if (isStale) {
        Style resolved = Resolve(element);
        hasChanged = hasChanged || resolved != element.resolved;
        element.resolved = std::move(resolved);
        element.seenStyle = element.style;
    }
    // A hidden branch catches up when it is shown again, which restyles all of it.
    if (element.IsShown()) {
        // The call stands before the `||` so that every child is visited even after a change was
        // found. A stale parent forces its children, because they inherit from it and their
        // selectors may depend on its state.
        for (const UIElementPtr& child : element.children) hasChanged = Restyle(*child, isStale) || hasChanged;
    }
    // The result travels upward, so each ancestor of a changed element drops its cached sizes too.
    if (hasChanged) element.measurements.clear();
    return hasChanged;
}

// Layers the sources from weakest to strongest: inherited values, matching rules in sheet order,
// then the element's own style. The parent must have been resolved already, which Restyle ensures
// by working from the top down.
Style UIDocument::Resolve(const UIElement& element) const {
    const bool isPortrait = laidOutSize.y > laidOutSize.x;
    Style resolved;
    if (element.parent) resolved.Inherit(element.parent->resolved);
    for (const StyleRule& rule : styles) {
        if (rule.selector.Matches(element, isPortrait)) resolved.Apply(rule.style);
    }
    resolved.Apply(element.style);
    return resolved;
}

}  // namespace engine
