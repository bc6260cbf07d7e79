#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "omvira/Prelude.h"

/// What the eco games build their panels from. Lengths are UI pixels. Nothing made here is pickable, so presses pass
/// through the panels to the scene.
namespace omvira::EcoUi {

/// From channels of 0…255.
constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return ToColor({r, g, b});
}

UIElementPtr Box(const UIElementPtr& parent, const Color& background, float radius = 0.0f, const Sides& padding = 0.0f);

/// Boxes that only arrange their children.
UIElementPtr Row(const UIElementPtr& parent, Align items = Align::Stretch);
UIElementPtr Column(const UIElementPtr& parent, Align items = Align::Stretch);

/// A tint over the whole screen. Make it first, so that it lies under the panels.
UIElementPtr Overlay(const UIElementPtr& layer, const Color& tint = Colors::Clear);

/// A column as wide as the screen, `top` from its upper edge, that centres its children.
UIElementPtr Banner(const UIElementPtr& layer, float top);

enum class Weight { Normal, Bold };

LabelPtr Text(const UIElementPtr& parent, std::string_view text, float size, const Color& color, Weight weight);

/// Puts it `x` from the left and `y` from the top. Negative values count from the right and the bottom.
void Pin(const UIElementPtr& element, float x, float y);

/// Nothing for a missing button.
void Tint(const ButtonPtr& button, const Color& background, const Color& text);

}  // namespace omvira::EcoUi
