#pragma once

#include <optional>

#include "engine/Forward.h"
#include "engine/text/Typesetter.h"

namespace engine {

enum class FlexDirection { Column, Row };
constexpr auto NamesOf(FlexDirection) {
    return Names("column", "row");
}

/// Along the direction.
enum class Justify { Start, Center, End };
constexpr auto NamesOf(Justify) {
    return Names("start", "center", "end");
}

/// Across the direction.
enum class Align { Stretch, Start, Center, End };
constexpr auto NamesOf(Align) {
    return Names("stretch", "start", "center", "end");
}

/// UI pixels, or a `Percent` of some whole.
struct Offset {
    Offset(float length = 0.0f) : pixels(length) {}

    [[nodiscard]] float Within(float whole) const { return pixels + share * whole; }
    bool operator==(const Offset&) const = default;

    float pixels = 0.0f;
    float share = 0.0f;
};

inline Offset Percent(float percent) {
    Offset offset;
    offset.share = percent / 100.0f;
    return offset;
}

/// `padding = 8` sets all four sides, `padding = {16, 8}` left and right, then top and bottom.
struct Sides {
    Sides() = default;
    Sides(float all) : Sides(all, all) {}
    Sides(float horizontal, float vertical) : left(horizontal), top(vertical), right(horizontal), bottom(vertical) {}

    /// Left and top.
    [[nodiscard]] Vector2 Before() const { return {left.value_or(0.0f), top.value_or(0.0f)}; }
    /// Right and bottom.
    [[nodiscard]] Vector2 After() const { return {right.value_or(0.0f), bottom.value_or(0.0f)}; }
    [[nodiscard]] Vector2 Total() const { return Before() + After(); }
    bool operator==(const Sides&) const = default;

    std::optional<float> left, top, right, bottom;
};

/// `radius = 8` sets all four.
struct Corners {
    Corners() = default;
    Corners(float all) : topLeft(all), topRight(all), bottomRight(all), bottomLeft(all) {}

    bool operator==(const Corners&) const = default;

    std::optional<float> topLeft, topRight, bottomRight, bottomLeft;
};

/// How an element is laid out and looks, in UI pixels. What is not set here comes from the style sheet.
struct Style {
    /// Takes every value that `other` sets.
    void Apply(const Style& other);
    /// Takes the values that children get from their parent: those of the text.
    void Inherit(const Style& parent);
    void ListFields(Fields& fields);

    /// Absolute, over the whole of the parent.
    void Cover();

    /// Border and padding: on the left and top, and on all sides together.
    [[nodiscard]] Vector2 FrameBefore() const { return borderWidth.Before() + padding.Before(); }
    [[nodiscard]] Vector2 FrameTotal() const { return borderWidth.Total() + padding.Total(); }

    bool operator==(const Style&) const = default;

    /// Off, the element and its children take no room and are neither drawn nor picked.
    std::optional<bool> visible;

    /// Out of the flow, at the distances below from the inside of the parent's border.
    std::optional<bool> absolute;
    std::optional<Offset> left, top, right, bottom;
    std::optional<Offset> translateX;  ///< a percentage is of the element's own width

    /// With padding and border.
    std::optional<float> width, height, minWidth, minHeight, maxWidth, maxHeight;
    Sides margin, padding, borderWidth;

    std::optional<FlexDirection> direction;
    std::optional<bool> wrap;  ///< a row goes on in a new line when it is full
    std::optional<float> gap;
    std::optional<Justify> justify;
    std::optional<Align> alignItems, alignSelf;
    std::optional<float> grow, shrink;  ///< shares of the room left over or lacking; 0 unless set

    std::optional<Color> backgroundColor, borderColor;
    std::optional<TexturePtr> backgroundImage;  ///< scaled to fit, and centred
    Corners radius;
    std::optional<float> opacity;  ///< of the children too

    std::optional<Color> color, outlineColor;
    std::optional<float> fontSize, letterSpacing, lineSpacing, outlineWidth;
    std::optional<bool> bold;
    std::optional<TextAlign> textAlign;
};

}  // namespace engine
