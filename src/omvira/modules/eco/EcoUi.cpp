/*
 * Builds panel elements as children of a given parent, with Column as the common base: Row, Box
 * and Banner start from it, and Overlay from Box, so they all inherit its unpickable state. Text
 * makes its label directly and therefore sets that itself.
 */
#include "omvira/modules/eco/EcoUi.h"

namespace omvira::EcoUi {

UIElementPtr Box(const UIElementPtr& parent, const Color& background, float radius, const Sides& padding) {
    UIElementPtr box = Column(parent);
    box->style.backgroundColor = background;
    box->style.radius = radius;
    box->style.padding = padding;
    return box;
}

UIElementPtr Row(const UIElementPtr& parent, Align items) {
    UIElementPtr row = Column(parent, items);
    row->style.direction = FlexDirection::Row;
    return row;
}

UIElementPtr Column(const UIElementPtr& parent, Align items) {
    UIElementPtr column = parent->AddNew();
    column->isPickable = false;
    column->style.alignItems = items;
    return column;
}

UIElementPtr Overlay(const UIElementPtr& layer, const Color& tint) {
    UIElementPtr overlay = Box(layer, tint);
    overlay->style.Cover();
    return overlay;
}

UIElementPtr Banner(const UIElementPtr& layer, float top) {
    UIElementPtr banner = Column(layer, Align::Center);
    // Pin sets the left edge to 0. With the right edge at 0 as well, the column spans the layer.
    Pin(banner, 0, top);
    banner->style.right = 0;
    return banner;
}

LabelPtr Text(const UIElementPtr& parent, std::string_view text, float size, const Color& color, Weight weight) {
    LabelPtr label = parent->AddNew<Label>(text);
    label->isPickable = false;
    label->style.fontSize = size;
    label->style.color = color;
    label->style.bold = weight == Weight::Bold;
    label->style.margin = 0.0f;
    label->style.padding = 0.0f;
    return label;
}

// Pin(box, 16, -150) sets left to 16 and bottom to 150. Zero counts as left or top, and the
// opposite side is not cleared, so pinning again to another corner leaves both sides set.
void Pin(const UIElementPtr& element, float x, float y) {
    Style& style = element->style;
    style.absolute = true;
    (x >= 0.0f ? style.left : style.right) = std::abs(x);
    (y >= 0.0f ? style.top : style.bottom) = std::abs(y);
}

void Tint(const ButtonPtr& button, const Color& background, const Color& text) {
    if (!button) return;
    button->style.backgroundColor = background;
    button->style.color = text;
}

}  // namespace omvira::EcoUi
