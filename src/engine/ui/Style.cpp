/*
 * Merges styles and reads them from authored fields. Nearly every value is optional, and unset
 * means that a weaker source decides. `Apply` lays a stronger style over this one, `Inherit` takes
 * just the text values, and `ListFields` names the fields that a file may set, with their limits.
 */
#include "engine/ui/Style.h"

#include "engine/authoring/Fields.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Limits Distances{-4000.0f, 4000.0f};
constexpr Limits Sizes{0.0f, 4000.0f};

template <class T>
void Take(std::optional<T>& own, const std::optional<T>& other) {
    // An unset value never erases one that is set.
    if (other) own = other;
}

template <class Record>
void TakeEach(Record& own, const Record& other, auto... members) {
    (Take(own.*members, other.*members), ...);
}

/// `padding` sets all sides, `paddingX` and `paddingY` two, `paddingLeft` and its like one.
void ListSides(Fields& fields, const std::string& name, Sides& sides, Limits limits) {
    std::optional<float> all, horizontal, vertical;
    fields(name, all, limits);
    fields(name + "X", horizontal, limits);
    fields(name + "Y", vertical, limits);
    // The narrower name wins, whatever the order in the file, because the single sides are read
    // last. With `padding` 8, `paddingX` 16 and `paddingLeft` 4, the left is 4, the right 16, and
    // top and bottom are 8.
    sides.left = sides.right = horizontal ? horizontal : all;
    sides.top = sides.bottom = vertical ? vertical : all;
    fields(name + "Left", sides.left, limits);
    fields(name + "Top", sides.top, limits);
    fields(name + "Right", sides.right, limits);
    fields(name + "Bottom", sides.bottom, limits);
}

void ListOffset(Fields& fields, std::string_view name, std::optional<Offset>& offset) {
    // A number becomes an `Offset` in pixels, so a file cannot give a percentage here.
    if (AuthoredValue* value = fields.Find(name)) offset = value->AsFloat(Distances);
}

void ListBoxFields(Fields& fields, Style& style) {
    fields("visible", style.visible);
    fields("absolute", style.absolute);
    ListOffset(fields, "left", style.left);
    ListOffset(fields, "top", style.top);
    ListOffset(fields, "right", style.right);
    ListOffset(fields, "bottom", style.bottom);
    fields("width", style.width, Sizes);
    fields("height", style.height, Sizes);
    fields("minWidth", style.minWidth, Sizes);
    fields("minHeight", style.minHeight, Sizes);
    fields("maxWidth", style.maxWidth, Sizes);
    fields("maxHeight", style.maxHeight, Sizes);
    ListSides(fields, "margin", style.margin, Distances);
    ListSides(fields, "padding", style.padding, Sizes);
    ListSides(fields, "borderWidth", style.borderWidth, Sizes);
}

void ListFlowFields(Fields& fields, Style& style) {
    fields("direction", style.direction);
    fields("wrap", style.wrap);
    fields("gap", style.gap, Sizes);
    fields("justify", style.justify);
    fields("alignItems", style.alignItems);
    fields("alignSelf", style.alignSelf);
    fields("grow", style.grow, Sizes);
    fields("shrink", style.shrink, Sizes);
}

void ListLookFields(Fields& fields, Style& style) {
    fields("backgroundColor", style.backgroundColor);
    fields("backgroundImage", style.backgroundImage);
    fields("borderColor", style.borderColor);
    // One number sets all four corners through the constructor of `Corners`.
    if (AuthoredValue* value = fields.Find("radius")) style.radius = value->AsFloat(Sizes);
    fields("opacity", style.opacity, {0.0f, 1.0f});
    fields("color", style.color);
    fields("fontSize", style.fontSize, {1.0f, 400.0f});
    fields("bold", style.bold);
    fields("textAlign", style.textAlign);
    fields("letterSpacing", style.letterSpacing, {-20.0f, 100.0f});
    fields("lineSpacing", style.lineSpacing, {0.0f, 100.0f});
    fields("outlineColor", style.outlineColor);
    fields("outlineWidth", style.outlineWidth, {0.0f, 20.0f});
}

}  // namespace

void Style::Apply(const Style& other) {
    // A new field of `Style` has to be listed here or in `Inherit`, or it is silently lost when
    // styles are merged.
    TakeEach(*this, other, &Style::visible, &Style::absolute, &Style::left, &Style::top, &Style::right, &Style::bottom,
             &Style::translateX, &Style::width, &Style::height, &Style::minWidth, &Style::minHeight, &Style::maxWidth,
             &Style::maxHeight, &Style::direction, &Style::wrap, &Style::gap, &Style::justify, &Style::alignItems,
             &Style::alignSelf, &Style::grow, &Style::shrink, &Style::backgroundColor, &Style::borderColor,
             &Style::backgroundImage, &Style::opacity);
    // Merged side by side, so that a style that sets only the left margin leaves the other three
    // alone.
    for (const auto sides : {&Style::margin, &Style::padding, &Style::borderWidth}) {
        TakeEach(this->*sides, other.*sides, &Sides::left, &Sides::top, &Sides::right, &Sides::bottom);
    }
    TakeEach(radius, other.radius, &Corners::topLeft, &Corners::topRight, &Corners::bottomRight, &Corners::bottomLeft);
    // The text values are listed only there, and serve both merges.
    Inherit(other);
}

void Style::Inherit(const Style& parent) {
    // Overwrites what is already set, just as `Apply` does. The parent's values must therefore be
    // taken before the element's own are applied, or they would replace them.
    TakeEach(*this, parent, &Style::color, &Style::outlineColor, &Style::fontSize, &Style::letterSpacing,
             &Style::lineSpacing, &Style::outlineWidth, &Style::bold, &Style::textAlign);
}

void Style::ListFields(Fields& fields) {
    ListBoxFields(fields, *this);
    ListFlowFields(fields, *this);
    ListLookFields(fields, *this);
}

void Style::Cover() {
    absolute = true;
    // Zero is not the same as unset here: the layout derives a width or height only when both
    // opposite sides are set. An own `width` or `height` would still win over that.
    left = top = right = bottom = Offset(0.0f);
}

}  // namespace engine
