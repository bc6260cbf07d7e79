/*
 * Holds a label's text and combines it with the resolved style into the block that is measured.
 */
#include "engine/ui/Label.h"

namespace engine {

void Label::SetText(std::string_view value) {
    // Setting the same text again costs no new layout, so callers may do it freely.
    if (text == value) return;
    text = value;
    InvalidateLayout();
}

TextBlock Label::Block(float wrapWidth) const {
    const Style& look = ResolvedStyle();
    TextBlock block{.runs = {{.text = text, .bold = look.bold.value_or(false)}}, .wrapWidth = wrapWidth};
    // What the style leaves unset keeps the default of `TextBlock`.
    block.size = look.fontSize.value_or(block.size);
    block.color = look.color.value_or(block.color);
    block.align = look.textAlign.value_or(block.align);
    block.letterSpacing = look.letterSpacing.value_or(block.letterSpacing);
    block.lineSpacing = look.lineSpacing.value_or(block.lineSpacing);
    block.outlineWidth = look.outlineWidth.value_or(block.outlineWidth);
    block.outlineColor = look.outlineColor.value_or(block.outlineColor);
    return block;
}

}  // namespace engine
