#pragma once

#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Forward.h"

namespace engine {

struct Style;

/// UI pixels by which a thing may exceed its room, so that rounding never wraps what was measured to fit.
inline constexpr float LayoutSlack = 0.01f;

/// Gives elements their boxes from their resolved styles, by a subset of the flexbox rules.
class FlexLayout {
public:
    /// Puts the element there, and lays out all that it shows.
    static void Place(UIElement& element, const Rect& box);

private:
    /// A child in the flow, placed within its parent's content box.
    struct Item {
        UIElement* element;
        Vector2 size;
        Vector2 position;

        [[nodiscard]] Vector2 SizeWithMargin() const;
    };

    struct Flow {
        std::vector<Item> items;
        Vector2 extent;
    };

    /// The element's size where `given` leaves it open, with `room` as the width that it can have at most.
    static Vector2 Measure(UIElement& element, const Vector2& given, float room);
    static Vector2 MeasureContent(UIElement& element, float width, float room);

    static Flow FlowChildren(UIElement& parent, const Vector2& contentSize, float room);
    static std::vector<Item> MeasureChildren(UIElement& parent, float contentWidth, float room);
    static std::size_t CountFitting(std::span<const Item> items, float gap, float room);
    static float LengthOf(std::span<const Item> line, int axis, float gap);
    static void Flex(std::span<Item> line, int axis, float freeLength);
    static void PlaceAlong(std::span<Item> line, const Style& parent, float length);
    static void PlaceAcross(std::span<Item> line, const Style& parent, float start, float thickness);

    static void PlaceAbsolute(UIElement& child, const UIElement& parent);
};

}  // namespace engine
